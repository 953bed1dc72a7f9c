#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/registry/Singleton.h"
#include "engine/render/Resources.h"

using SpriteCallback = engine::Callback<engine::SpritePtr>;

/// Streamed images as sprites, and the table "Config\ImageConfig" that gives their paths IDs.
class ImageManager : public Singleton<ImageManager> {
 public:
  /// Loads the table, then calls back.
  void InitData(engine::Callback<> callback);

  /// The row's "Path", with `param` in place of "{0}", "{1}" and so on when there are any.
  std::string GetImagePath(std::string_view id, std::string_view defaultPath = {},
                           const std::vector<std::string>& param = {}) const;

  /// Answers at once for a path that has been loaded. Equal callbacks that wait for one path are
  /// called once. After a failure none is called, and the next request tries again.
  void LoadSprite(const std::string& path, SpriteCallback callback);

 private:
  void TextureArrived(const std::string& path, engine::TexturePtr texture);

  std::map<std::string, engine::SpritePtr> mSpriteDic;
  /// Has an entry exactly while that path is loading.
  std::map<std::string, std::vector<SpriteCallback>> mSpriteCallbackDic;
};
