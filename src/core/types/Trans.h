#pragma once

#include <string>
#include <vector>

#include "core/types/CameraTransState.h"
#include "engine/base/Math.h"

namespace engine {
class Fields;
}

/// A world position, Euler angles in degrees and a local scale.
struct Trans {
  void Describe(engine::Fields& fields);

  engine::Vec3 position{0};
  engine::Vec3 rotation{0};
  engine::Vec3 scale{1};
};

/// Where camera and character go in one camera state.
struct TransData {
  void Describe(engine::Fields& fields);

  CameraTransState State = CameraTransState::None;
  Trans CameraTrans;
  Trans PlayerTrans;
  /// Seconds that the move takes unless its caller says otherwise.
  float Time = 0;
};

/// The placements of the characters whose "PlayerTransID" is `ID`.
struct LevelTransData {
  void Describe(engine::Fields& fields);

  std::string ID;
  std::vector<TransData> TransList;
};
