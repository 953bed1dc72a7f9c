/*
 * Takes a rival's fixed facts, such as stars and picture name, from its table row, while hearts
 * and the like are read from and written to RoleManager under keys that end in the ID, so nothing
 * that changes is cached here.
 */
#include "gallery/ranking/AIRankData.h"

#include "core/config/Table.h"
#include "core/entity/JsonValues.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/Helper.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"

AIRankData::AIRankData(const engine::Json& row)
    : star(RowInt(row, {"RankConfig", "Star"})),
      HeartStr(RowText(row, "Heart")),
      imageName(RowText(row, "UIImage")) {
  ID = ClothIndex = RowText(row, "ID");
  ClothID = "Rank_World";
  Name = RowText(row, "Name");
}

engine::TexturePtr AIRankData::UIImage() const { return SmallManager::GetTexture(imageName); }

int AIRankData::Heart() const {
  auto* role = SC::GetC<RoleManager>();
  const std::string key = StoreKeyLocal::AIRankHeart + ID;
  if (const auto saved = JsonAs<int>(role->GetRankDataByKey(key))) return *saved;
  // The row gives a range as text, split at '-', so "100-200" draws a number from that range. The
  // draw is saved at once, since otherwise each read would give other hearts and the order of the
  // ranking would keep changing.
  const int drawn = Helper::RandomIntBothByStr(HeartStr, '-');
  role->SetRankDataByKey(key, drawn);
  return drawn;
}

void AIRankData::SetHeart(int heart) {
  SC::GetC<RoleManager>()->SetRankDataByKey(StoreKeyLocal::AIRankHeart + ID, heart);
}

bool AIRankData::Like() const {
  return SC::GetC<RoleManager>()->GetRankDataByKey(StoreKeyLocal::PlayerLikeAI + ID) == true;
}

void AIRankData::SetLike(bool like) {
  SC::GetC<RoleManager>()->SetRankDataByKey(StoreKeyLocal::PlayerLikeAI + ID, like);
}
