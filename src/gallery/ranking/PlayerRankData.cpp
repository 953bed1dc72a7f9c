/*
 * Ties a ranking entry to one saved design by cloth ID and index. Stars, hearts and photo go
 * through RoleManager on each call, so separate objects made for the same design agree with each
 * other.
 */
#include "gallery/ranking/PlayerRankData.h"

#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/render/Texture.h"

PlayerRankData::PlayerRankData(const std::string& clothID, const std::string& clothIndex) {
  // Every player list is built from new objects, so a place is looked up by this text and not by
  // pointer: cloth "A" at index "3" becomes "A_3".
  ID = clothID + "_" + clothIndex;
  ClothID = clothID;
  ClothIndex = clothIndex;
  Name = "YOUR";
}

engine::TexturePtr PlayerRankData::UIImage() const {
  auto photo = SC::GetC<RoleManager>()->GetRankClothIconSprite(ClothID, ClothIndex);
  if (photo) photo->name = StoreKeyLocal::LoadClothIconSpriteName + photo->name;
  return photo;
}

int PlayerRankData::Star() const {
  return SC::GetC<RoleManager>()->GetClothDataV(ClothID, ClothIndex, ClothDataType::Star);
}

void PlayerRankData::SetStar(int star) {
  SC::GetC<RoleManager>()->SetClothDataV(ClothID, ClothIndex, ClothDataType::Star, star);
}

int PlayerRankData::Heart() const {
  return SC::GetC<RoleManager>()->GetClothDataV(ClothID, ClothIndex, ClothDataType::Heart);
}

void PlayerRankData::SetHeart(int heart) {
  SC::GetC<RoleManager>()->SetClothDataV(ClothID, ClothIndex, ClothDataType::Heart, heart);
}
