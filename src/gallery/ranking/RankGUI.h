#pragma once

#include <map>
#include <string>

#include "gallery/ranking/RankManager.h"
#include "gallery/ranking/RankType.h"
#include "ui/screens/BaseGUI.h"

/// The player's designs, newest first, and the top of the world ranking, in two tabs. An entry
/// opens a preview that pages through its tab.
class RankGUI : public BaseGUI {
 public:
  static inline engine::Handle<RankGUI> Ins;

  RankType NowRankType() const { return nowRankType; }
  /// Null outside the tab's list.
  std::shared_ptr<RankData> GetRankDataByIndex(int i, RankType rankType) const;
  /// Empty outside the tab's list.
  std::string GetRankLevel(int i, RankType rankType) const;

  /// Opens the preview at that entry.
  void Show(int index, RankType rankType);
  void BackGroup();
  void Back();
  void Delete(const std::string& clothID, const std::string& clothIndex);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SaveClothIDListChange();
  void Refesh();
  void CreateGroup(engine::Node* groupNode, RankType rankType);
  int ShownCount(RankType rankType) const;
  /// A negative `index` stays on the present page.
  void RefeshAllPreviewInfo(int index, RankType rankType);
  void RefeshAllGroupBtn(RankType rankType);

  engine::Handle<engine::Node> GroupRank;
  engine::Handle<engine::Node> GroupItemPlayer;
  engine::Handle<engine::Node> GroupItemWorld;
  engine::Handle<engine::Node> GroupItemPlayerBtn;
  engine::Handle<engine::Node> GroupItemWorldBtn;
  engine::Handle<engine::Node> GroupPreview;

  RankType nowRankType = RankType::PlayerRank;
  /// Rivals and designs together, by hearts.
  RankDataList RankList;
  std::map<RankType, RankDataList> RankItemDataList;
};
