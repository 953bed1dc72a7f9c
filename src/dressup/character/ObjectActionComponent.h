#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Moves and turns its node in a straight line between two placements. Speeds are shares of the way
/// a second; a `posType` of 0 moves in local space and any other in the world. Angles are not
/// wrapped. A new move or turn drops the one before with its callback.
class ObjectActionComponent : public engine::Component {
 public:
  using Action = engine::Callback<>;

  void StartMove(engine::Vec3 startPos, engine::Vec3 endPos, float speed, int posType,
                 Action callback);
  /// The forms without a start begin where the node is.
  void StartMove(engine::Vec3 endPos, float speed, int posType, Action callback);
  /// To mEndPos in the world.
  void StartMove() { StartMove(mEndPos, mMoveSpeed, 1, {}); }
  void StartTurn(engine::Vec3 startEuler, engine::Vec3 endEuler, float speed, Action callback);
  void StartTurn(engine::Vec3 endEuler, float speed, Action callback);
  void StartMoveAndTurn();
  void ExcuteEvent() { myEvent(); }
  void Describe(engine::Fields& fields) override;

  engine::Vec3 mEndPos{0};
  engine::Vec3 mEndEuler{0};
  float mMoveSpeed = 1;
  float mTurnSpeed = 1;
  /// Taken off the move's speed in every frame, down to a crawl.
  float speedDown = 0;
  bool PlayOnLoadMove = false;
  bool PlayOnLoadRotate = false;
  /// At the end of every move, after its callback.
  engine::Event<> myEvent;

 private:
  void OnStart() override;
  void Update() override;
  void Turn(float seconds);
  void Move(float seconds);
  void Place(engine::Vec3 position) const;

  engine::Vec3 mStartPos{0};
  engine::Vec3 mStartEuler{0};
  /// From 0 to 1, at which it is idle.
  float mMoveLerpNow = 1;
  float mTurnLerpNow = 1;
  bool inWorld = true;
  Action mMoveCallback;
  Action mTurnCallback;
};
