#include "dressup/closet/SavedPaint.h"

#include "core/storage/RoleManager.h"
#include "dressup/catalogue/ClothSplitData.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace {

engine::TexturePtr PictureOf(const ClothSplitData& record,
                             const std::optional<std::string>& clothIndex, int part) {
  if (clothIndex) {
    const ClothSubType type = record.ClothSubType;
    const auto* designs = SC::GetC<RoleManager>();
    if (auto saved = designs->GetSubClothMaterialSprite(type, record.ID, *clothIndex, part + 1)) {
      return saved;
    }
    engine::LogWarning(
        "The saved picture {} cannot be read",
        RoleManager::GetSubClothMaterialSpriteName(type, record.ID, *clothIndex, part + 1));
  }
  return part < std::ssize(record.MaterialDataList) ? record.MaterialDataList[part].V : nullptr;
}

}  // namespace

void SavedPaint::Show(const ClothSplitData& record, const std::optional<std::string>& clothIndex) {
  Remove();
  const engine::Node* main = GetNode()->Child(0);
  for (int part = 0; main && part < main->ChildCount(); ++part) {
    auto* renderer = main->Child(part)->GetInChildren<engine::Renderer>(engine::Search::All);
    if (!renderer || !renderer->SharedMaterial()) continue;
    ownMaterials.emplace_back(renderer, renderer->SharedMaterial());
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
