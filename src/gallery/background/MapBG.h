#pragma once

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

/// The stage's background object. It gives its renderer a material of its own, which MapManager
/// paints.
class MapBG : public engine::Component {
 public:
  /// The one constructed last.
  static inline engine::Handle<MapBG> Ins;

  MapBG() { Ins = this; }

  /// The next picture of ImageSetting::MapBGList, and the home picture after the last.
  void ChangeBG();
  void BaseBG();
  /// Any of ImageSetting::MapBGList; the picture stays when that is empty. The others are no
  /// longer kept ready.
  void RandomBG();
  /// Decodes every picture of ImageSetting::MapBGList on other cores, so that the one `RandomBG`
  /// then takes shows at once.
  void ReadyRandomBG();

  /// Null without a renderer.
  engine::MaterialPtr MapMaterial;

 protected:
  void OnCreate() override;

 private:
  int index = -1;
};
