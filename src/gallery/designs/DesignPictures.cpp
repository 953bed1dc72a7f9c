// RoleManager's pictures of saved designs.
#include "core/storage/FileHelper.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "engine/base/Png.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "gallery/photo/ScreenShot.h"

using engine::TexturePtr;

void RoleManager::StartScreenShot(ScreenShot::Delivery callback, bool second) {
  // ScreenShot sets Ins in its OnCreate, so a photo can be asked for only once that component
  // exists in the scene.
  ScreenShot::Ins->StartScreenShot(std::move(callback), second);
}

std::string RoleManager::GetSceneClothIconName(const std::string& clothID) {
  return fmt::format("{}_{}", StoreKeyLocal::ClothSceneIcon, clothID);
}

std::string RoleManager::GetSubClothMaterialSpriteName(ClothSubType type, const std::string& subID,
                                                       const std::string& clothIndex, int i) {
  // The part's number comes before the design's index, unlike in the parameter list: part 2 of
  // design 7 ends in "_2_7". Stored pictures are found again by this name, so changing the order
  // would lose them.
  return fmt::format("{}_{}_{}_{}", engine::EnumName(type), subID, i, clothIndex);
}

TexturePtr RoleManager::GetTexture(const std::string& spriteName) const {
  TexturePtr texture = FileHelper::ReadTextureData(spriteName);
  if (texture) texture->name = spriteName;
  return texture;
}

TexturePtr RoleManager::GetRankClothIconSprite(const std::string& clothID,
                                               const std::string& clothIndex) const {
  // The same key under which ListDesign saves the photo.
  return GetTexture(GetClothDataKey(clothID, clothIndex, ClothDataType::ClothIcon));
}

TexturePtr RoleManager::GetSceneClothIconSprite(const std::string& clothID) const {
  return GetTexture(GetSceneClothIconName(clothID));
}

TexturePtr RoleManager::GetSubClothMaterialSprite(ClothSubType type, const std::string& subID,
                                                  const std::string& clothIndex, int i) const {
  return GetTexture(GetSubClothMaterialSpriteName(type, subID, clothIndex, i));
}

bool RoleManager::SaveTextureData(const std::string& spriteName, const TexturePtr& texture) {
  if (!texture) return false;
  const std::string png = engine::EncodePng(texture->Pixels());
  // An empty encoding is not stored, so it cannot replace a picture saved earlier under this name.
  return !png.empty() && FileHelper::StoreTextureData(spriteName, png);
}

void RoleManager::SaveSceneClothIconTexture(const std::string& spriteName,
                                            const std::string& clothID) {
  // TakePhotoGUI sets FadePhotoTex just for the time its Over runs, and the picture is null unless
  // a second one was taken. Without it nothing is written or announced, and an earlier icon of
  // this garment stays.
  if (SaveTextureData(spriteName, FadePhotoTex)) {
    SC::GetC<RoleData>()->Announce(StoreKeyLocal::ClothSceneIcon, clothID);
  }
}

void RoleManager::SaveSubClothMaterialTex(const std::string& spriteName, engine::Node* item) {
  const auto* renderer = item->GetInChildren<engine::Renderer>(engine::Search::All);
  // Takes the texture from the first renderer found under `item`. A part without a renderer, a
  // material or a texture is passed over, so a design may have fewer pictures than parts.
  if (const auto material = renderer ? renderer->SharedMaterial() : nullptr) {
    SaveTextureData(spriteName, material->GetTexture());
  }
}

void RoleManager::DeleteTextureData(const std::string& spriteName) {
  FileHelper::DeleteTextureData(spriteName);
}
