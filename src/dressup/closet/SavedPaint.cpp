/*
 * Swaps the materials of a garment's parts for clones that carry a saved picture or bare fabric,
 * and remembers the former ones for Remove.
 */
#include "dressup/closet/SavedPaint.h"

#include "core/storage/FileHelper.h"
#include "core/storage/RoleManager.h"
#include "dressup/catalogue/ClothSplitData.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace {

/// Pictures are decoded when they first come into view: a full closet has nearly a hundred.
engine::TexturePtr PictureOf(const ClothSplitData& record,
                             const std::optional<std::string>& clothIndex, int part) {
  const engine::TexturePtr fabric =
      part < std::ssize(record.MaterialDataList) ? record.MaterialDataList[part].V : nullptr;
  if (!clothIndex) return fabric;
  // Parts count from 0 here but from 1 in picture names, so part 0 asks for number 1.
  const std::string name = RoleManager::GetSubClothMaterialSpriteName(
      record.ClothSubType, record.ID, *clothIndex, part + 1);
  if (const auto file = FileHelper::GetTextureDataPath(name)) {
    // An unreadable file becomes an empty string, which has no PNG header, and so ends at the
    // fabric like a damaged one.
    if (const auto header = engine::DecodePngHeader(engine::ReadFile(*file).value_or(""))) {
      return engine::Texture::CreateLazy(*file, header->size, fabric);
    }
  }
  engine::LogWarning("The saved picture {} cannot be read", name);
  return fabric;
}

}  // namespace

void SavedPaint::Show(const ClothSplitData& record, const std::optional<std::string>& clothIndex) {
  // Without this, a second Show would record the painted clones as the piece's own materials.
  Remove();
  const engine::Node* main = GetNode()->Child(0);
  for (int part = 0; main && part < main->ChildCount(); ++part) {
    auto* renderer = main->Child(part)->GetInChildren<engine::Renderer>(engine::Search::All);
    // A skipped part still uses up its index, so later parts keep their own picture.
    if (!renderer || !renderer->SharedMaterial()) continue;
    ownMaterials.emplace_back(renderer, renderer->SharedMaterial());
    // The material may be shared with other pieces, so only a clone is painted.
    const engine::MaterialPtr painted = renderer->SharedMaterial()->Clone();
    painted->SetColor(engine::kMainColor, engine::Color::White());
    painted->SetTexture(engine::kMainTexture, PictureOf(record, clothIndex, part));
    renderer->SetSharedMaterial(painted);
  }
}

void SavedPaint::Remove() {
  for (const auto& [renderer, material] : ownMaterials) renderer->SetSharedMaterial(material);
  ownMaterials.clear();
}
