/*
 * Reads and writes one animated property of a node through a common Vec4, so that the animation
 * code need not know which component holds it. HasProperty must have been true first, because the
 * other two dereference the rectangle or component directly. A single number is read into all four
 * parts and written back from x, and parts that a property does not use are read as 0.
 */
#include "engine/animation/Property.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/graphics/Image.h"

namespace engine {
namespace {

/// Null when the node has none.
float* AlphaOf(const Node& node) {
  // A UiGroup comes first. Without one this is the very float that Color drives as its fourth
  // part, so if a clip drives both, the one set last wins.
  if (UiGroup* group = node.Get<UiGroup>()) return &group->alpha;
  Graphic* graphic = node.Get<Graphic>();
  return graphic ? &graphic->color.a : nullptr;
}

}  // namespace

bool HasProperty(const Node& node, Property property) {
  switch (property) {
    case Property::At:
    case Property::Size:
      return node.GetRect();
    case Property::Color:
      return node.Get<Graphic>();
    case Property::Alpha:
      return AlphaOf(node);
    case Property::Fill:
      return node.Get<Image>();
    default:
      // The placements and Active belong to the node itself and need no component.
      return true;
  }
}

Vec4 GetProperty(const Node& node, Property property) {
  switch (property) {
    case Property::Position:
      return {node.LocalPosition(), 0};
    case Property::Rotation:
      return {node.LocalEuler(), 0};
    case Property::Orientation:
      return PackRotation(node.LocalRotation());
    case Property::Scale:
      return {node.LocalScale(), 0};
    case Property::At:
      return {node.GetRect()->AnchoredPosition(), 0, 0};
    case Property::Size:
      return {node.GetRect()->SizeDelta(), 0, 0};
    case Property::Color:
      return node.Get<Graphic>()->color.ToVec4();
    case Property::Alpha:
      return Vec4(*AlphaOf(node));
    case Property::Fill:
      return Vec4(node.Get<Image>()->fillAmount);
    case Property::Active:
      // On reads as 1 and off as 0, which the threshold in SetProperty turns back into the same
      // flag.
      return Vec4(node.IsActive());
  }
  return {};
}

void SetProperty(Node& node, Property property, Vec4 value) {
  switch (property) {
    case Property::Position:
      return node.SetLocalPosition(value);
    case Property::Rotation:
      return node.SetLocalEuler(value);
    case Property::Orientation:
      return node.SetLocalRotation(UnpackRotation(value));
    case Property::Scale:
      return node.SetLocalScale(value);
    case Property::At:
      return node.GetRect()->SetAnchoredPosition(value);
    case Property::Size:
      return node.GetRect()->SetSizeDelta(value);
    case Property::Color:
      node.Get<Graphic>()->color = Color::From(value);
      return;
    case Property::Alpha:
      *AlphaOf(node) = glm::clamp(value.x, 0.f, 1.f);
      return;
    case Property::Fill:
      node.Get<Image>()->fillAmount = value.x;
      return;
    case Property::Active:
      // A blend can give values between off and on, so the middle decides: 0.4 is off and 0.5 is
      // on.
      return node.SetActive(value.x >= 0.5f);
  }
}

}  // namespace engine
