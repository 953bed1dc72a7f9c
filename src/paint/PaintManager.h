#pragma once

#include <deque>

#include "core/pools/NodeCallback.h"
#include "core/registry/Singleton.h"
#include "core/types/ClothSubType.h"
#include "paint/brushes/BrushData.h"

struct MaterialData;

/// Knows the brush chosen for each paint sub-step, and runs the paint step: on the garment itself
/// with GameSetting::PaintOnModel, otherwise on flat surfaces whose materials the garment shares.
class PaintManager : public Singleton<PaintManager> {
 public:
  void Init() override;

  std::string GetBrushGroupID() const;
  /// Of the current mode's group; null, with a line in the log, when that lacks the sub-step.
  const BrushGroupData* GetBrushGroupData(StepSubType type);
  std::optional<std::string> GetDefautID(StepSubType type);
  /// The records built so far.
  const std::deque<BrushGroupData>& BrushGroupDataList() const { return brushGroupDataList; }

  /// The group's default until one is set in this game; "Null" or nothing for no brush.
  std::optional<std::string> GetBrushID(StepSubType type);
  /// Of the current sub-step.
  std::optional<std::string> GetBrushID();
  /// The brush of that ID, or without one the sub-step's chosen brush; or null.
  BrushData* GetBrushData(StepSubType type, const std::optional<std::string>& ID = {});
  void SetBrushID(StepSubType type, const std::optional<std::string>& ID, bool callback);
  /// Announces "BrushID" with `ID`, or without one with the current sub-step's brush.
  void CallbackBrushID(const std::optional<std::string>& ID = {});

  void Start();
  /// Makes the current garment's flat surfaces and hands them to the main screen's pager. A piece
  /// painted in an earlier paint step of the level gets surfaces that start from that painting.
  void CreatePaintItems();
  void SubStepChange();
  void StepBack();
  void StepOver();
  /// Once per Start. The paint stays on the garment. Drops everyone's listeners of "ClothSubType"
  /// and "BrushID".
  void ClearAll();

 private:
  void CreatePaintHit(NodeCallback action);
  void RealyStart();
  void BrushIDChange();
  void ChangeHitImage(StepSubType type);

  /// Without `painting` the surface starts clean.
  void CreatePaintItem(const MaterialData& materialData, engine::TexturePtr painting,
                       NodeCallback action);
  static void CopyPaintMaterial(engine::Node* paintItem, engine::Node* entityItem);
  static void SetPaintItemParent(ClothSubType type, engine::Node* paintItem,
                                 engine::TexturePtr tex);

  std::deque<BrushGroupData> brushGroupDataList;
  bool Cleared = false;
};
