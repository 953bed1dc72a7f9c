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
  /// Any of ImageSetting::MapBGList, the one readied if there is one; the picture stays when that
  /// is empty.
  void RandomBG();
  /// Draws the picture that the next `RandomBG` takes and decodes it on another core, so that it
  /// shows at once. A second call keeps the first one's choice.
  void ReadyRandomBG();
  /// The next `RandomBG` draws again.
  void ForgetRandomBG();

  /// Null without a renderer.
  engine::MaterialPtr MapMaterial;

 protected:
  void OnCreate() override;

 private:
  int index = -1;
  /// Of ImageSetting::MapBGList, or -1.
  int readied_ = -1;
};
