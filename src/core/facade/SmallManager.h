#pragma once

#include <optional>

#include "core/registry/Singleton.h"
#include "engine/base/Math.h"
#include "engine/render/Resources.h"

namespace engine {
class Camera;
}

/// The game's short way to images, coordinates, analytics, the A/B group and adverts. Its set-up
/// creates the game's own managers.
class SmallManager : public Singleton<SmallManager> {
 public:
  void Init() override;
  /// Shows the developers' panel when GameSetting::GM is on.
  void ShowGM();

  /// A baked image by its bare name; null, with a debug line in the log, when there is none.
  static engine::SpritePtr LoadSprite(std::string_view path);
  /// Calls back at once, or not at all when there is no such image.
  static void LoadSprite(std::string_view pathID, engine::Callback<engine::SpritePtr> callback);
  static engine::TexturePtr GetTexture(std::string_view path,
                                       engine::Callback<engine::TexturePtr> callback = {});

  engine::Camera* UICamera();
  // View positions are in UI units, 720 to the screen's width. With `leftDown` they count from the
  // bottom left corner, otherwise from the centre of a 720 x 1280 screen that shares that corner.
  /// From a viewport point.
  static engine::Vec3 GetConverPos(engine::Vec3 p, bool leftDown = true);
  /// From a world point, as the UI camera and the main camera see it.
  engine::Vec3 GetUIViewPos(engine::Vec3 pos, bool leftDown = true);
  static engine::Vec3 GetViewPos(engine::Vec3 pos, bool leftDown = true);
  static engine::Vec3 GetMouseViewPos(bool leftDown = true);
  // Screen points are pixels, with the depth as z.
  engine::Vec3 UIWorldToScreenPoint(engine::Vec3 pos);
  engine::Vec3 UIScreenToWorldPoint(engine::Vec3 viewPos);
  static engine::Vec3 ScreenToWorldPoint(engine::Vec3 viewPos);

  /// The photo on a clean copy of the share background; null without either.
  static engine::TexturePtr MergeShareBGImage(const engine::TexturePtr& image);
  /// Opens the share sheet with the picture, or with an existing file; else does nothing.
  static void ShareImage(const engine::TexturePtr& texture);
  static void ShareImage(const std::string& path);

  void OnGameStarted();
  void OnGameFinished(bool levelcompoent);

  /// "AB1", "AB2", "AB3", another cohort's name, or nothing without an A/B back-end.
  std::optional<std::string> GetCurrentGroup() const;
  std::string GetPriceConfigKeyByABTest() const;
  std::string ChangeRequireGroupIDByABTest(const std::string& id) const;
  static std::string GetClothWeightKey() { return "WeightList"; }
  bool HasClosetPhotoInsert() const;
  bool CheckHasPaintInsertAD() const;

  void ShowBannerAd();
  void HideBanner();
  void ShowInsertAd();
  /// Counts a skipped client; every second one brings an interstitial.
  void CheckSkipInsertAd();
  /// Where the paint step and the closet begin and end; no advert belongs there at present.
  void StartPaintInsertAD() {}
  void StopPaintInsertAD() {}
  void StartClosetInsertAD() {}
  void StopClosetInsertAD() {}

 private:
  engine::Handle<engine::Camera> uiCamera;
};
