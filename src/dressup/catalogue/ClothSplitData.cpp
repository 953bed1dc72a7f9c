/*
 * Derives the asset names of a garment piece from its table row. The sub type's name and the ID
 * form a prefix from which the prefab's name and the short texture names are built, and each
 * material loads its two textures as it is constructed.
 */
#include "dressup/catalogue/ClothSplitData.h"

#include "core/facade/SmallManager.h"
#include "dressup/lace/BuffManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

namespace {

engine::TexturePtr TextureOfImage(const std::string& name) {
  const engine::SpritePtr sprite = SmallManager::LoadSprite(name);
  // A missing image gives a null texture, which ends up in the material's V or M.
  return sprite ? sprite->texture : nullptr;
}

}  // namespace

MaterialData::MaterialData(const std::string& textureName, const std::string& baseSuffix)
    : V(TextureOfImage(textureName + "_V")),
      M(TextureOfImage(textureName + "_M")),
      PrefabName("PaintBase_" + baseSuffix) {}

ClothSplitData::ClothSplitData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      ClothSubType(static_cast<::ClothSubType>(RowInt(row, {"ClothSplitConfig", "ClothSubType"}))),
      BuffGroupID(RowText(row, "BuffGroupID", "P")) {
  const std::string prefix = fmt::format("{}_{}_", engine::EnumName(ClothSubType), ID);
  PrefabName = prefix + "Entity";
  for (const std::string& entry : engine::Split(RowText(row, "MaterialList"), ';')) {
    if (entry.empty()) continue;
    const std::vector<std::string> parts = engine::Split(entry, '-');
    // With the prefix "Top_12_", the entry "A-2" loads "Top_12_A_V" and "Top_12_A_M" and names the
    // prefab "PaintBase_2". A longer first part such as "Silk" is used without the prefix, and an
    // entry without a second part gets the suffix 1.
    const bool isShortCode = parts[0].size() <= 1;
    MaterialDataList.emplace_back(isShortCode ? prefix + parts[0] : parts[0],
                                  parts.size() > 1 ? parts[1] : "1");
  }
}

std::vector<std::string> ClothSplitData::GetBuffList() const {
  // The group is looked up at each call, and an unknown one gives an empty list.
  const BuffData* group = SC::GetC<BuffManager>()->GetData(BuffGroupID);
  return group ? group->SubIDList : std::vector<std::string>();
}
