/*
 * Loads the character table and answers the questions put to it: who a mode's clients are, which
 * one comes next and what they say. A draw goes from the mode to its group ID, from there to a
 * random character ID and finally to the record, which receives the skin. RefreshPlayerData alone
 * stores the result as the current character, on which GetPlayerID and GetTransID then report.
 */
#include "core/helpers/Helper.h"
#include "core/helpers/RandomHelper.h"
#include "core/language/MessageManager.h"
#include "dressup/character/PlayerManager.h"
#include "engine/render/Model.h"
#include "flow/modes/GameModeManager.h"

using engine::Json;

namespace {

/// Where the baker puts each character's model, named as its template is.
constexpr std::string_view kCharacterModels = "characters/";

}  // namespace

void PlayerManager::Init() {
  LoadTable("Config\\PlayerConfig", [this](const Json& table) {
    groupConfig = MemberOf(table, "Group");
    // The whole table is kept because the lists of lines lie at its top level, beside "Group".
    talkConfig = table;
    // Clients are drawn at random, and reading a figure's model takes longer than a frame.
    for (const Json& row : config) {
      engine::Model::ReadAhead(std::string(kCharacterModels) + RowText(row, "PrefabName"));
    }
  });
}

PlayerData* PlayerManager::GetData(const std::optional<std::string>& id) {
  // A missing ID gives null without reaching the cache, so it leaves no line in the log.
  return id ? playerDataList.Get(config, *id) : nullptr;
}

PlayerGroupData* PlayerManager::GetGroupData(const std::optional<std::string>& id) {
  return id ? groupDataConfig.Get(groupConfig, *id) : nullptr;
}

std::string PlayerManager::GetPlayerGroupID(ModeType modeType) const {
  const auto* modes = SC::GetC<GameModeManager>();
  if (modeType == ModeType::NowMode) modeType = modes->GetModeType(ModeType::Demo);
  const Json id = modes->GetModeV(engine::EnumName(modeType), StoreKeyLocal::PlayerGroupID, "1");
  // The config may hold the ID as text or as a number. A number 3 is dumped as 3, but dumping a
  // text would leave its quotes in the ID.
  return id.is_string() ? id.get<std::string>() : id.dump();
}

PlayerData* PlayerManager::GetNewPlayerData(const std::optional<std::string>& groupID,
                                            std::optional<std::string> playerSkinStr) {
  PlayerGroupData* group = GetGroupData(groupID ? *groupID : GetPlayerGroupID());
  auto id = group ? group->RefreshPlayerID() : std::nullopt;
  // Overrides the draw, and works even when the group is unknown or empty.
  if (!PlayerIDGM.empty()) id = PlayerIDGM;
  if (!playerSkinStr) playerSkinStr = Helper::RandomPlayerSkinStr();
  ::PlayerData* record = GetData(id);
  // The skin is written into the cached record itself, so drawing the current character again
  // changes its SkinStr too.
  if (record) record->SkinStr = *playerSkinStr;
  return record;
}

PlayerData* PlayerManager::RefreshPlayerData(const std::optional<std::string>& groupID,
                                             std::optional<std::string> playerSkinStr) {
  // A failed draw keeps the previous character, so the result is null only when none was ever
  // chosen.
  if (::PlayerData* chosen = GetNewPlayerData(groupID, std::move(playerSkinStr))) {
    PlayerData = chosen;
  }
  return PlayerData;
}

std::optional<std::string> PlayerManager::GetPlayerID() const {
  return PlayerData ? std::optional(PlayerData->ID) : std::nullopt;
}

std::optional<std::string> PlayerManager::GetTransID() const {
  return PlayerData ? std::optional(PlayerData->PlayerTransID) : std::nullopt;
}

std::string PlayerManager::GetClientTalk(ClientTalkType type, std::string* text) const {
  const Json& lines = GetTakeConfig(type);
  std::string id;
  // An empty list would leave no valid index to draw. The ID then stays empty, and is still handed
  // to `text` and to the message lookup.
  if (lines.is_array() && !lines.empty()) {
    id = RowText(lines[RandomHelper::RandomInt(0, std::ssize(lines))], "Text");
  }
  if (text) *text = id;
  return SC::GetC<MessageManager>()->GetMessage(id);
}

const Json& PlayerManager::GetTakeConfig(ClientTalkType type) const {
  return MemberOf(talkConfig, engine::EnumName(type));
}
