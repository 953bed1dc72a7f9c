#pragma once

#include <map>

#include "core/config/Table.h"
#include "core/pools/NodeCallback.h"
#include "core/registry/Singleton.h"
#include "core/types/ClientTalkType.h"
#include "core/types/ClothSubType.h"
#include "core/types/ModeType.h"
#include "core/types/StepSubType.h"
#include "core/types/StoreKeyLocal.h"
#include "core/types/Trans.h"
#include "dressup/character/PlayerData.h"

namespace engine {
class Animator;
}
class PlayerComponent;

/// The roster of characters, the live ones by tag, and their staging. An empty tag stands for
/// `NowPlayerTag`, and what needs a character does nothing without one.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  void Init() override;

  // The roster. Lookups give null, with a line in the log, for an unknown ID.
  ::PlayerData* GetData(const std::optional<std::string>& id);
  PlayerGroupData* GetGroupData(const std::optional<std::string>& id);
  /// The records built so far.
  std::deque<::PlayerData>& PlayerDataList() { return playerDataList.Records(); }
  std::deque<PlayerGroupData>& GroupDataConfig() { return groupDataConfig.Records(); }
  std::string GetPlayerGroupID(ModeType modeType = ModeType::NowMode) const;
  /// Draws a character from the group, or from the running mode's, and gives it the skin, or a
  /// random one. Only RefreshPlayerData makes it the current one.
  ::PlayerData* GetNewPlayerData(const std::optional<std::string>& groupID = std::nullopt,
                                 std::optional<std::string> playerSkinStr = std::nullopt);
  ::PlayerData* RefreshPlayerData(const std::optional<std::string>& groupID = std::nullopt,
                                  std::optional<std::string> playerSkinStr = std::nullopt);
  /// Chooses the coming level's character.
  void Ready() { RefreshPlayerData(); }
  ::PlayerData* GetPlayerData() const { return PlayerData; }
  std::optional<std::string> GetPlayerID() const;
  std::optional<std::string> GetTransID() const;
  /// A random line of that kind in the current language, and its message ID in `text`; both are
  /// empty when there is none.
  std::string GetClientTalk(ClientTalkType type, std::string* text = nullptr) const;
  const engine::Json& GetTakeConfig(ClientTalkType type) const;

  // Live characters.
  engine::Node* GetPlayerNode(std::string_view tag = {}) const;
  engine::Node* PlayerNode() const { return GetPlayerNode(StoreKeyLocal::PlayerEntity); }
  engine::Node* PlayerParent();
  void SetNowPlayerTag(std::string tag) { NowPlayerTag = std::move(tag); }
  /// Creates the current character as "PlayerEntity".
  void Start(NodeCallback callback = {});
  void CreatePlayerItem(const std::string& prefabName, const std::string& skinStr,
                        NodeCallback callback, const std::string& tag);
  /// Registers `item` under the tag; the one before it goes back to the pool.
  void InitPlayerNode(engine::Node* item, const std::string& skinStr, const std::string& tag);
  void ClearPlayerNode(std::string_view tag);
  void ClearAll();
  /// Replaces the character by another in the same place that wears the same things.
  void ChangePlayerItem(const std::string& prefabName, const std::string& skinStr,
                        NodeCallback callback = {});
  void SwitchPlayerNode(engine::Node* item, const engine::Node* oldItem);
  /// The same with one of the group, or of the running mode's, in the same skin.
  void SwitchModePlayer(const std::optional<std::string>& playerGroupID = std::nullopt,
                        NodeCallback callback = {});
  void ChangeSkin(const std::string& skinStr);
  /// PlayerSkin::FollowShoeSlot, for the level's character.
  void FollowShoeSlot();

  // Dressing.
  /// Of `player` when that is given.
  PlayerComponent* GetLaceComponent(std::string_view tag, engine::Node* player = nullptr) const;
  /// Hangs a lace, or a piece, on the character.
  void SetParent(StepSubType type, engine::Node* item, std::string_view tag);
  void SetParent(ClothSubType type, engine::Node* item, std::string_view tag);
  engine::Node* GetParent(ClothSubType type) const;
  /// The skeleton's root within `item`, or within the tag's character when that is null.
  engine::Node* GetPlayerNodeBoneRoot(engine::Node* item, std::string_view tag = {}) const;

  // Staging. Times are seconds; with 0 or less a move happens at once.
  const Trans* GetPlayerTrans(CameraTransState state) const;
  float GetPlayerTransTime(CameraTransState state) const;
  /// Ends the character's tweens and moves it to the state's placement; -1 is that one's own time.
  void SetPlayerTrans(CameraTransState state, float tempTime = -1, std::string_view tag = {});
  void SetTrans(const Trans& trans, float time, std::string_view tag = {});
  void SetPosition(engine::Vec3 pos, float time, std::string_view tag = {});
  /// (1, 1, 1) keeps the rotation as it is.
  void SetRotate(engine::Vec3 eulerAngles, float time, std::string_view tag = {});
  void SetScale(engine::Vec3 scale, float time, std::string_view tag = {});
  void CallBackPlayerTransState(CameraTransState state);
  /// Walks to the state's placement, with the camera. The end of a game cancels `action`.
  void DoEnterAni(CameraTransState state, const std::string& tag, engine::Callback<> action = {});
  /// Turns the character by `RotateSpeed` degrees for each canvas unit dragged to the left.
  void Rotate(engine::Vec2 lastPos, engine::Vec2 nowPos, float RotateSpeed);
  /// The win show; `time` is how long its sparkles last.
  void StartRotateAni(float time);
  void StopRotateAni();
  void PlayHappy();
  void CreateScore();
  void ClearScore();
  void ClearWinOrLose();
  /// The scene modes' portrait character.
  void CreateIconPlayer();
  void ClearIconPlayer() { ClearPlayerNode(StoreKeyLocal::IconPlayer); }
  /// Puts a crown on `parent` when the client is a VIP.
  void CheckFiexdClient(engine::Node* parent);
  void ClearVipCrown();

  std::string NowPlayerTag = StoreKeyLocal::PlayerEntity;
  /// The current character; null until one is chosen.
  ::PlayerData* PlayerData = nullptr;
  /// The developers' choice for every new character; empty for none.
  std::string PlayerIDGM;

 private:
  engine::Json groupConfig;
  /// Holds each list of lines under the name of its ClientTalkType.
  engine::Json talkConfig;
  RecordCache<::PlayerData> playerDataList{"PlayerID Erro:"};
  RecordCache<PlayerGroupData> groupDataConfig{"PlayerGroupID Erro:"};
  engine::Handle<engine::Node> playerParent;
  /// Of the character that made the last entrance.
  engine::Handle<engine::Animator> walking_;
  std::map<std::string, engine::Handle<engine::Node>, std::less<>> PlayerNodeList;
};
