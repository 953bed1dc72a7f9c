/*
 * Reads characters and their groups from config rows and remembers each group's last random pick.
 * SkinStr has no column here and stays empty until a character is drawn.
 */
#include "dressup/character/PlayerData.h"

#include "core/config/Table.h"
#include "core/helpers/Helper.h"
#include "core/helpers/RandomHelper.h"

PlayerData::PlayerData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      PrefabName(RowText(row, "PrefabName")),
      PlayerTransID(RowText(row, "PlayerTransID")) {}

PlayerGroupData::PlayerGroupData(const engine::Json& row)
    : ID(RowText(row, "ID")), IDList(Helper::ListString(RowText(row, "PlayerIDList"))) {}

std::optional<std::string> PlayerGroupData::PlayerID() {
  return playerID ? playerID : RefreshPlayerID();
}

std::optional<std::string> PlayerGroupData::RefreshPlayerID() {
  // Needs an exclusive upper bound: three IDs give index 0, 1 or 2. The same ID may come up twice
  // running.
  if (!IDList.empty()) playerID = IDList[RandomHelper::RandomInt(0, std::ssize(IDList))];
  return playerID;
}

std::string PlayerGroupData::RefreshPlayerSkin() { return Helper::RandomPlayerSkinStr(); }
