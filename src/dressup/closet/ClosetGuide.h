#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}
class GuideMask;

/// Spotlights the start screen's closet button, from a certain level on and until it is tapped. It
/// has a guide mask below it, which it finds only after its first showing.
class ClosetGuide : public engine::Component {
 public:
  static int MinGuideLevel();
  /// With `force` at any level.
  void DoGuide(bool force);

  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::Image> target;

 private:
  void OnEnable() override;
  void OnStart() override;
  void Update() override;
  void ClickAction();

  engine::Handle<::GuideMask> GuideMask;
  /// The guide has been followed.
  bool guideF = false;
};
