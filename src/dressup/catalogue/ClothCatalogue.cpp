/*
 * Serves garment records from two JSON tables. Init requests the tables, and the first lookup
 * turns their rows into records. These are held in deques, where adding at the end moves no
 * element, so pointers to earlier records stay valid.
 */
#include "core/assets/ResourceManager.h"
#include "dressup/garment/ClothManager.h"

using engine::Json;

void ClothManager::Init() {
  LoadTable("Config\\ClothConfig");
  SC::GetC<ResourceManager>()->ConfigLoadJson(
      "Config\\ClothSplitConfig", {this, [this](const Json& table) { splitconfig = table["all"]; }},
      TableShape::Rows);
}

ClothData* ClothManager::GetData(const std::optional<std::string>& ID) {
  if (!ID) return nullptr;
  // Called for its effect: it builds the records before the search.
  ClothDataConfig();
  return clothDataConfig.Get(config, *ID);
}

ClothData* ClothManager::GetData(int index) {
  return index >= 0 && index < std::ssize(config) ? GetData(RowText(config[index], "ID")) : nullptr;
}

ClothSplitData* ClothManager::GetSplitData(std::string_view ID, ClothSubType type) {
  // Both have to match, so two sub types may use the same ID.
  for (ClothSplitData& piece : ClothSplitDataConfig()) {
    if (piece.ID == ID && piece.ClothSubType == type) return &piece;
  }
  engine::LogError("ClothSplitID Erro:{}", ID);
  return nullptr;
}

std::deque<ClothData>& ClothManager::ClothDataConfig() {
  // Building a design looks its pieces up through GetSplitData, so the split table has to be
  // loaded before the first lookup, or the pieces get null pointers.
  if (clothDataConfig.Records().empty()) clothDataConfig.BuildAll(config);
  return clothDataConfig.Records();
}

std::deque<ClothSplitData>& ClothManager::ClothSplitDataConfig() {
  if (clothSplitDataConfig.empty()) {
    for (const Json& row : splitconfig) clothSplitDataConfig.emplace_back(row);
  }
  return clothSplitDataConfig;
}
