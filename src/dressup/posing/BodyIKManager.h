#pragma once

#include <functional>
#include <map>

#include "core/registry/Singleton.h"
#include "dressup/posing/BodyIKItem.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/render/Resources.h"

/// The developers' posing tool: control points that the character's body follows, a handle on
/// screen for each, and stored poses. It has no controls until a BodyIKComponent starts.
///
/// A pose is a list with one `{"Body": "x,y,z"}` for each control, in world coordinates.
class BodyIKManager : public Singleton<BodyIKManager> {
 public:
  void Init() override;

  // Controls.
  /// Makes the part's control point on the bone `targetTrans`, and its handle.
  engine::Node* CreateControlCube(ControlPart key, engine::Node* targetTrans);
  /// Gives the character back to her animation and destroys every control.
  void ReleaseBody();
  /// Null for a part without a control.
  engine::Node* ControlCube(ControlPart part) const;
  /// The solver's goal that a part drives; `mControlBody` must be there.
  engine::FullBodyIk::Goal& GoalOf(ControlPart part) const;
  void DoCallbackMeth(const std::function<void(BodyIKItem&)>& callback);
  void HideUI(bool hide);
  void HideCube();
  void RecodePosition();
  void RestorePosition();

  // Taking control.
  /// Switches control on or off.
  void ChangeWight();
  void StartControl();
  /// Taking control shows the handles; giving it up leaves them as they are.
  void ChangeWeight(bool change);
  void ChangeWeight(ControlPart part, float weight);
  /// With `start`, hangs the control points on the character herself instead of on her bones.
  void StartRotate(bool start);

  // Dragging.
  bool CheckCanMove(ControlPart part, engine::Vec3 pos) const;
  void RefreshElbowPosition();
  /// Puts each elbow's control point just beyond the real elbow, and its pivot mid-arm.
  void RefreshElbowMiddle();

  // Poses. Entries for parts without a control are skipped.
  static std::string PoseKey(int index) { return "TempPose" + std::to_string(index); }
  /// Keeps the pose as the temporary value `PoseKey(index)`.
  void StorePose(int index);
  void RestorePose(const engine::Json& array);
  /// Moves there in one second.
  void PlayPose(const engine::Json& array);
  /// Goes to the blend of two poses; `per` is clamped to 0..1.
  void PlayHalfPose(const engine::Json& array, const engine::Json& array2, float per);

  /// The handles drive the pose.
  bool IsControl = false;
  engine::Handle<engine::FullBodyIk> mControlBody;
  /// How far the body's control stays above those of the feet, in world units.
  float FootHighestOffset = 0;
  /// Draws nothing.
  engine::MaterialPtr mAlphaZero;

 private:
  void CreateHandle(BodyIKItem& item);
  /// `delta` is the finger's movement in pixels.
  void Drag(ControlPart part, engine::Vec2 delta);
  void PressElbow(ControlPart elbow);
  void DragElbow(ControlPart elbow, engine::Vec2 delta);
  const engine::FullBodyIk::Chain& ArmOf(ControlPart elbow) const;
  /// Half-way from the shoulder to the hand's control point.
  engine::Vec3 MiddleOfArm(ControlPart elbow) const;
  /// Ends a move that the control point is making.
  void Place(ControlPart part, engine::Vec3 position);

  std::map<ControlPart, BodyIKItem> mControlList;
  /// The hidden handle of which all others are copies.
  engine::Handle<engine::Node> GUIItem;
};
