#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {
class Node;
}

/// Left and right are the character's own.
enum class ControlPart { Body, LeftHand, RightHand, LeftFoot, RightFoot, LeftElbow, RightElbow };
BOOST_DESCRIBE_ENUM(ControlPart, Body, LeftHand, RightHand, LeftFoot, RightFoot, LeftElbow,
                    RightElbow)

inline bool IsElbow(ControlPart part) { return part >= ControlPart::LeftElbow; }

/// One control of the posing tool.
struct BodyIKItem {
  ControlPart part = ControlPart::Body;
  /// The bone that it was made for.
  engine::Handle<engine::Node> origin;
  /// The control point: an effector's target, or an arm's bend goal.
  engine::Handle<engine::Node> controlCube;
  /// The handle on screen.
  engine::Handle<engine::Node> image;
  /// The control point's recorded place in the world.
  engine::Vec3 originVec3{0};
  /// Elbows only: the pivot between shoulder and hand about which the control point turns.
  engine::Handle<engine::Node> benchmarkObj;
};
