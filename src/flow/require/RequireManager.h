#pragma once

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "flow/require/RequireData.h"
#include "flow/require/RequireGroupData.h"

/// One item that the client asks for.
struct Require {
  Require(::ItemGroupType type, std::string id, int eGold);

  std::string ID;
  ::ItemGroupType ItemGroupType;
  bool Finished = false;
  int Score;
  /// Paid when it is finished.
  int EGold;
};

/// Draws the client's requirement, ticks its items off as the player chooses them, and grades the
/// result. It announces "RequireChange" when a requirement becomes active and "RequireFinishedID"
/// when an item is met, both with no value.
class RequireManager : public Singleton<RequireManager> {
 public:
  void Init() override;

  /// Null for an empty ID; an unknown one is logged too.
  ::RequireData* GetData(const std::string& id);
  RequireGroupData* GetGroupData(const std::string& id);
  /// That of the current level, for the player's A/B group; empty without a level row.
  std::string GetRequireGroupID() const;
  ::RequireData* GetRequireData() const { return RequireData; }

  /// Starts the requirement that the player has picked afresh, or else draws a new one.
  void Ready();
  /// Draws from the level's group. When the tables have nothing to give, no requirement is active.
  void RefreshRequireData();
  /// The player's pick, for the rest of this game. An unknown ID is logged and the active
  /// requirement stays; no ID takes the pick back.
  void SetRequireID(const std::optional<std::string>& id);
  std::optional<std::string> GetRequireID(std::optional<std::string> defID = {}) const;

  /// The requirements that suit the current garment.
  std::vector<std::string> GetIDListByCloth();
  /// At most `count` of them, in table order, which become ClothRequireIDList. A negative count
  /// stands for GameSetting::ClothRequireMaxCount.
  std::vector<std::string> GetRandomIDListByCloth(int count = -1);
  /// One of ClothRequireIDList, if it has any.
  std::optional<std::string> RandomTargetRequireID() const;
  /// The requirement that a scene's client really means, for the rest of this game.
  void SetTargetRequireID(const std::optional<std::string>& id);
  std::optional<std::string> GetTargetRequireID(std::optional<std::string> defID = {}) const;

  std::vector<Require>& GetRequireList(ItemGroupType type) { return RequireList[type]; }
  void AddRequireList(ItemGroupType type, const std::string& id, int eGold) {
    RequireList[type].emplace_back(type, id, eGold);
  }
  void ClearRequireList() { RequireList.clear(); }
  /// Reports a required item as met and, with `save`, finishes it for good. Ignores other items.
  void FinishedRequire(ItemGroupType type, const std::string& id, bool save, bool nocallback);
  bool CheckRequireFinished(ItemGroupType type, const std::string& id) const;
  void SetRequireFinishedID(ItemGroupType type, const std::string& id, bool nocallback);
  void CallBackRequireFinished();
  /// The item met last, as the family's number, "-" and its ID.
  std::optional<std::string> GetRequireFinishedID() const;

  // The items used in this level, asked for or not, each once.
  void AddUseItemID(ItemGroupType type, const std::string& id, bool add = true);
  const ItemIDs& GetUseItemList(ItemGroupType type) { return UseItemData[type]; }
  int GetUseItemCount(const ItemFamilies& types);
  void ClearUseItemData() { UseItemData.clear(); }

  /// From 0 to 1. A target requirement counts as one more item, finished if it is the active one.
  float GetRequireFinshedScorePer() const;
  /// With the bonus whenever there is a target, hit or not.
  int GetRequireTotalScore() const;
  /// What a Vip pays for the finished items.
  int GetRequireExtraGold() const;
  /// That, or else what the level's row pays for the score.
  int GetRequireTotalGold() const;
  /// Counts the level's stars and adds them to the player's.
  void StatisticeStar();
  void Statistics() { StatisticeStar(); }
  /// The stars that Statistics counted; 0 before it.
  int GetRequireStar() const;

  /// At the end of a level. The active requirement and the listeners stay.
  void ClearAll();

  /// The active requirement; may be null.
  ::RequireData* RequireData = nullptr;
  /// Those on offer in the Require step.
  std::vector<std::string> ClothRequireIDList;

 private:
  void Activate(::RequireData* data);
  void RefreshRequireID(const std::string& id);
  void InitRequire();
  void RefreshRequireList();
  /// Of `field` over the finished items, or over all.
  int Sum(int Require::*field, bool finishedOnly) const;

  void BindCustomProp();
  void StepTypeChange();
  void ClothIDChange();
  void BrushIDChange();
  void BuffIDChange();

  engine::Json groupConfig;
  RecordCache<::RequireData> dataConfig{"RequireID Erro:"};
  RecordCache<RequireGroupData> groupDataConfig{"RequireGroupID Erro:"};
  std::map<ItemGroupType, std::vector<Require>> RequireList;
  ItemIDsByFamily UseItemData;
};
