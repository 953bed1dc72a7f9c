// RoleManager's saving and deleting of whole designs.
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "dressup/catalogue/ClothData.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/garment/ClothManager.h"
#include "flow/require/RequireManager.h"
#include "gallery/ranking/RankManager.h"

void RoleManager::AddSaveData(std::string clothID) {
  if (clothID.empty()) clothID = SC::GetC<ClothManager>()->GetClothID().value_or("");
  // The index is drawn even if no design follows. Both values are then written before the early
  // return, so that the temporary data describes this level and not the one before.
  const std::string index = GetRankClothIndex();
  auto* data = SC::GetC<RoleData>();
  data->SetRoleTempData(StoreKeyLocal::SaveClothID, clothID);
  data->SetRoleTempData(StoreKeyLocal::SaveClothIndex, index);
  // A level that was ended before a garment was chosen leaves no design.
  if (clothID.empty()) return;

  // Listing, stars, photo and pieces share this one index, which is what ties them together. It
  // must not be drawn anew in between.
  ListDesign(clothID, index);
  const int stars = SC::GetC<RequireManager>()->GetRequireStar();
  SC::GetC<RankManager>()->InitPlayerStarAndHeart(clothID, index, stars);
  data->SetRoleData(StoreKeyLocal::NewPhoto, true);
  SaveSceneClothIconTexture(GetSceneClothIconName(clothID), clothID);
  SaveClothMaterialData(clothID, index);
}

void RoleManager::SaveClosetData() {
  // Closet photos all go under the one ID ClosetPhoto, so the index alone tells them apart.
  ListDesign(StoreKeyLocal::ClosetPhoto, GetRankClothIndex());
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::NewPhoto, true);
}

void RoleManager::ListDesign(const std::string& clothID, const std::string& clothIndex) {
  RankClothListAdd(clothID, clothIndex);
  SavePhotoTexture(GetClothDataKey(clothID, clothIndex, ClothDataType::ClothIcon));
}

void RoleManager::SaveClothMaterialData(const std::string& clothID, const std::string& clothIndex) {
  auto* garments = SC::GetC<ClothManager>();
  const ClothData* garment = garments->GetData(clothID);
  // An unknown garment has no pieces to save, though AddSaveData has listed the design by now.
  if (!garment) return;

  for (const ClothSubData& piece : garment->SubDataList) {
    const ClothSubType type = piece.ClothSubType;
    ClothSubListAdd(type, piece.ID, clothIndex);
    int number = 0;
    for (engine::Node* part : garments->GetClothSplitItems(type, StoreKeyLocal::ClothEntity)) {
      // Counted up before use, so the first part is number 1. Whoever reads the pictures back has
      // to count from 1 as well, and afresh for each piece.
      SaveSubClothMaterialTex(GetSubClothMaterialSpriteName(type, piece.ID, clothIndex, ++number),
                              part);
    }
    SC::GetC<ClosetManager>()->AddCloth(type, piece.ID, clothIndex);
  }
}

void RoleManager::ClearSaveData(const std::string& clothID, const std::string& clothIndex) {
  if (clothID.empty() || clothIndex.empty()) return;
  // Takes away the listing and the photo. The entries in the piece lists stay, and
  // HighestListedIndex goes on counting their index as used.
  RankClothListRemove(clothIndex);
  DeleteTextureData(GetClothDataKey(clothID, clothIndex, ClothDataType::ClothIcon));
}
