#pragma once

#include <map>

#include "flow/screens/choice/ModeButton.h"

struct Entity;
class PropValue;
namespace engine {
class RawImage;
}

/// The button of a scene, which opens with the mode's "ModeUnlockStar" stars and until then can be
/// played once for each advert. It shows the scene's garments, each as the player last designed it.
class SceneModeComponent : public ModeButton {
 public:
  void ChooseMode() override;
  /// Plays the scene and leaves it locked.
  void TryIt() { ChooseMode(); }
  void Unlock();
  void Describe(engine::Fields& fields) override;

  /// The size and height of a saved design's picture in its cell, in canvas units.
  float IconWeight = 240;
  float IconHeight = 400;
  float IconY = -70;

 private:
  void OnCreate() override;
  void OnStart() override;

  void StarChange();
  void SetNew(bool isNew);
  /// The optional child "New" of "Unlock".
  void ShowNewMark();
  void CreatCloths();
  void CreatClothItem(const std::string& id);
  void AdaTexture(engine::RawImage& image) const;
  void ClothIconChange(Entity* gObj, const PropValue& value);
  /// False when no design of that garment has been saved.
  bool ShowSavedIcon(const std::string& id, engine::RawImage& image) const;

  engine::Handle<engine::Node> ClothItem;
  /// By garment ID.
  std::map<std::string, engine::Handle<engine::RawImage>> Dic;
};
