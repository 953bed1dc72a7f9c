/*
 * Turns the control points' world positions into JSON poses and back. StorePose writes a pose into
 * the role's temporary data, while the other methods read theirs through ReadPose and then either
 * jump with Place or leave the movement to each cube's PercentMoveComponent.
 */
#include "core/helpers/MathHelper.h"
#include "core/helpers/TextHelper.h"
#include "core/storage/RoleData.h"
#include "dressup/posing/BodyIKManager.h"
#include "dressup/posing/PercentMoveComponent.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"

using engine::Json;
using engine::Vec3;

namespace {

// Unknown part names and values that are not strings are skipped, and a part named twice keeps its
// last position. An empty array gives an empty map, so the callers then move nothing.
std::map<ControlPart, Vec3> ReadPose(const Json& array) {
  std::map<ControlPart, Vec3> pose;
  for (const Json& element : array) {
    for (const auto& [name, value] : element.items()) {
      const auto part = engine::EnumFromName<ControlPart>(name);
      if (part && value.is_string()) {
        pose[*part] = TextHelper::GetVecFromStr(value.get<std::string>());
      }
    }
  }
  return pose;
}

}  // namespace

void BodyIKManager::StorePose(int index) {
  Json pose = Json::array();
  DoCallbackMeth([&](BodyIKItem& item) {
    // The new element starts as null, and the subscript turns it into an object with this one key.
    pose.emplace_back()[engine::EnumName(item.part)] =
        TextHelper::GetVec3Str(item.controlCube->Position());
  });
  engine::LogDebug("{}", pose.dump());
  SC::GetC<RoleData>()->SetRoleTempData(PoseKey(index), std::move(pose));
}

void BodyIKManager::RestorePose(const Json& array) {
  for (const auto& [part, position] : ReadPose(array)) Place(part, position);
}

void BodyIKManager::PlayPose(const Json& array) {
  for (const auto& [part, position] : ReadPose(array)) {
    // The cubes have not arrived when this returns; a move already under way is replaced and
    // starts from where the cube is now.
    if (engine::Node* cube = ControlCube(part)) {
      cube->GetOrAdd<PercentMoveComponent>()->StartMove(position, 1);
    }
  }
}

void BodyIKManager::PlayHalfPose(const Json& array, const Json& array2, float per) {
  const auto to = ReadPose(array2);
  for (const auto& [part, from] : ReadPose(array)) {
    // A part moves only if both poses name it; the others stay where they are.
    if (to.contains(part)) Place(part, MathHelper::LerpPos(from, to.at(part), per));
  }
}
