#pragma once

#include "core/config/Table.h"
#include "core/entity/Entity.h"
#include "core/registry/Singleton.h"
#include "core/types/StepSubType.h"
#include "dressup/catalogue/BuffData.h"
#include "engine/base/Color.h"

namespace engine {
class Node;
}
struct LaceData;

/// The groups of laces, and the step of a level in which the player hangs one lace in each slot.
/// Where no slot is named, the current sub-step is meant.
class BuffManager : public Singleton<BuffManager> {
 public:
  void Init() override;

  /// Without an ID, the group of the current garment. Null when there is no garment and, with a
  /// line in the log, for an unknown group.
  BuffData* GetData(const std::optional<std::string>& id = std::nullopt);
  std::optional<std::string> GetClothBuffID();
  /// The records built so far; SerializeConfig builds them all.
  std::deque<BuffData>& DataConfig() { return dataConfig.Records(); }
  void SerializeConfig() { dataConfig.BuildAll(config); }

  void Start();
  /// Takes every lace off.
  void StepBack();
  /// The laces stay on. Every way out of the step drops all listeners of "BuffID", whoever bound
  /// them, so one that must hear the next pass binds again when "StepType" becomes Buff.
  void StepOver();
  /// Once for each level.
  void ClearAll();
  void SubStepChange();

  std::optional<std::string> GetNowID(StepSubType type) const;
  std::optional<std::string> GetNowID() const;
  /// With `callback` it announces "BuffID", which puts the lace on.
  void SetNowID(StepSubType type, const std::optional<std::string>& ID, bool callback = true);
  void SetNowID(const std::optional<std::string>& ID, bool callback = true);
  /// What a tap on a lace does: its slot becomes the current one, and the lace goes on or, when it
  /// was on, comes off.
  void BuffItemChoose(StepSubType type, const std::string& ID);
  /// Without an ID, the slot's chosen lace.
  LaceData* GetLaceData(StepSubType type, const std::optional<std::string>& ID = std::nullopt);
  void CallbackBuffID(const std::optional<std::string>& ID);
  /// The item list that holds a slot's lace object.
  static std::string GetIndex(StepSubType type, std::string_view tag);

  // The colour and its slider's position, from 0 to 1, are announced only with the setting
  // BuffColor.
  void SetBuffColor(engine::Color color) { CallBackBuffColor(color); }
  void CallBackBuffColor(engine::Color color);
  void SetBuffColorX(float X, bool callback);
  float GetBuffColorX() const;
  /// -1 stands for the stored position.
  void CallBackBuffColorX(float X);
  /// Tints the lace through the material that it shares with every object of its template.
  void ChangeMaterialColor(engine::Color color);

  /// The level's end has unbound the step.
  bool Cleared = false;

 private:
  void BindCustom();
  void UnBindCustom();
  void BuffIDChange();
  void BuffColorChange(Entity* gObj, const PropValue& value);
  static void ClearBuffItem(StepSubType slot, std::string_view tag);
  void CreateBuffItem(StepSubType slot);
  void InitBuffItem(StepSubType slot, engine::Node* item);
  void ClearAllBuff(std::string_view tag);

  RecordCache<BuffData> dataConfig{"BuffErro:ID_"};
};
