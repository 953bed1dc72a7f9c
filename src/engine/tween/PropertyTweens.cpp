/*
 * Builds the ready-made tweens of values and node properties on top of StartTween. They hand over
 * a function that returns a second one, which turns a share into a value and applies it; node
 * tweens read their starting value in the first. TweenProperty holds this pattern for anything
 * with a getter and a setter, while TweenValue and TweenTurn use StartTween directly.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

template <class T>
T Between(T from, T to, float share) {
  // A share above 1 goes past the target, as Back easing needs: from 10 to 20, 1.1 gives 21.
  return glm::mix(from, to, share);
}

// Takes the shorter arc, so a target of 270 degrees about one axis is reached from 0 by turning 90
// the other way.
Quat Between(Quat from, Quat to, float share) { return glm::slerp(from, to, share); }

template <class T, class Get, class Set>
Tween& TweenProperty(Node* node, T to, float seconds, Get get, Set set) {
  Require(node, "a tween needs its node");
  return StartTween(node, seconds, [=]() -> TweenShow {
    // Read when this function is called rather than when the tween is requested, so the change
    // starts from the value of that moment.
    const T from = std::invoke(get, node);
    return [=](float share) { std::invoke(set, node, Between(from, to, share)); };
  });
}

Tween& TweenLocalAxis(Node* node, int axis, float to, float seconds) {
  const auto get = [axis](Node* moved) { return moved->LocalPosition()[axis]; };
  const auto set = [axis](Node* moved, float value) {
    // Read afresh for each share, so that tweens of x and y can run on one node together.
    Vec3 position = moved->LocalPosition();
    position[axis] = value;
    moved->SetLocalPosition(position);
  };
  return TweenProperty(node, to, seconds, get, set);
}

}  // namespace

Tween& TweenValue(const Tracked* target, float from, float to, float seconds,
                  std::function<void(float)> set) {
  return StartTween(target, seconds, [=]() -> TweenShow {
    return [=](float share) { set(Between(from, to, share)); };
  });
}

Tween& TweenPosition(Node* node, Vec3 world, float seconds) {
  return TweenProperty(node, world, seconds, &Node::Position, &Node::SetPosition);
}

Tween& TweenLocalPosition(Node* node, Vec3 local, float seconds) {
  return TweenProperty(node, local, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween& TweenLocalX(Node* node, float x, float seconds) {
  return TweenLocalAxis(node, 0, x, seconds);
}

Tween& TweenLocalY(Node* node, float y, float seconds) {
  return TweenLocalAxis(node, 1, y, seconds);
}

Tween& TweenAnchoredPosition(Node* node, Vec2 position, float seconds) {
  const auto get = [](Node* moved) { return moved->GetRect()->AnchoredPosition(); };
  const auto set = [](Node* moved, Vec2 value) { moved->GetRect()->SetAnchoredPosition(value); };
  // Checked here because the functions above use the rectangle untested.
  Require(node && node->GetRect(), "an anchored position needs a rectangle");
  return TweenProperty(node, position, seconds, get, set);
}

Tween& TweenRotation(Node* node, Vec3 degrees, float seconds) {
  return TweenProperty(node, FromEuler(degrees), seconds, &Node::Rotation, &Node::SetRotation);
}

Tween& TweenLocalRotation(Node* node, Vec3 degrees, float seconds) {
  return TweenProperty(node, FromEuler(degrees), seconds, &Node::LocalRotation,
                       &Node::SetLocalRotation);
}

Tween& TweenTurn(Node* node, Vec3 degrees, float seconds) {
  Require(node, "a tween needs its node");
  return StartTween(node, seconds, [=]() -> TweenShow {
    const Quat from = node->LocalRotation();
    // Scales the angles instead of blending rotations, so 720 degrees about one axis makes two
    // full turns; at a share of 0.5 it has turned 360.
    return [=](float share) { node->SetLocalRotation(from * FromEuler(degrees * share)); };
  });
}

Tween& TweenScale(Node* node, Vec3 scale, float seconds) {
  return TweenProperty(node, scale, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

}  // namespace engine
