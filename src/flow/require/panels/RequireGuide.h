#pragma once

#include "core/types/ItemGroupType.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

/// The lesson of the VIP card, below which it sits: the hand "Item1" asks for a tap on the card,
/// and then "Item2" for one on the icon of a brush.
class RequireGuide : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The first Demo level at which it shows.
  int GuideLevel = 5;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void StartGuide1();
  /// At each tap of the card, which opens or closes it.
  void Guide1Finished();
  void GuideAction(ItemGroupType type);
  void Guide2Finished();
  void ListenToJumps(bool listen);
  void Active(bool hand1, bool hand2);

  engine::Handle<engine::Node> Item1;
  engine::Handle<engine::Node> Item2;
  engine::Handle<engine::Button> ScaleBtn;
};
