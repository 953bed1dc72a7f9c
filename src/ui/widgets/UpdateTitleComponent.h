#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// On each handle of the posing tool: passes on its presses and drags, and keeps a label over it.
/// The template binds `OnDrag` and `OnDomn` to an event trigger on this node or below it.
class UpdateTitleComponent : public engine::Component {
 public:
  engine::Handle<engine::Node> mTitleItem;
  /// Of the followed point, in the world.
  engine::Vec3 mTransOffset{0};
  /// Of the label, in canvas units.
  engine::Vec3 mTitleOffset{0};
  engine::Handle<engine::Node> targetTrans;
  /// Told the finger's movement in that frame, in pixels, and `targetTrans` during a drag.
  engine::Callback<engine::Vec2, engine::Node*> mCallback;
  engine::Callback<UpdateTitleComponent*> mDownCallback;
  /// Told `targetTrans` in every frame.
  engine::Callback<engine::Node*> mFrameCallback;

  /// Nothing unless the posing tool is in control.
  void OnDrag();
  void OnDomn() { mDownCallback(this); }
  /// Puts the label over `trans` as the main camera sees it.
  void ChangeTitlePos(engine::Node* trans);

  void Describe(engine::Fields& fields) override;

 protected:
  void Update() override { mFrameCallback(targetTrans); }
};
