/*
 * Sets up and tears down the paint step. Start creates the emitters, and CreatePaintItems creates
 * the flat surfaces and ties their materials to the garment's pieces. RealyStart then binds
 * BrushIDChange to the brush announcement; from there on a changed brush or sub-step reaches the
 * emitters through ChangeHitImage. When painting on the model, RealyStart is called as soon as the
 * emitters exist, otherwise from a surface's callback. ClearAll ends the step for both ways out of
 * it.
 */
#include "paint/PaintManager.h"

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothComponent.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/garment/screens/ClothPageView.h"
#include "engine/painting/Materials.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "flow/items/ItemManager.h"
#include "flow/screens/game/GameGUIBase.h"
#include "flow/steps/StepManager.h"
#include "paint/emitters/MyHitManager.h"
#include "paint/undo/RevokeManager.h"

using engine::Node;

namespace {

constexpr char kEmitters[] = "Hit";
constexpr char kEmittersOnModel[] = "Hit_In3D";

}  // namespace

void PaintManager::Start() {
  // Arms ClearAll again; without this the second paint step would never be cleaned up.
  Cleared = false;
  CreatePaintHit([this] {
    // Must come before RealyStart, whose listener switches an emitter on; the other way round,
    // that emitter would be switched off again.
    SC::GetC<MyHitManager>()->AllHit(false);
    if (GameSetting::Ins()->PaintOnModel) RealyStart();
    SC::GetC<MyHitManager>()->ChangeStorePaint();
  });
  SC::GetC<SmallManager>()->StartPaintInsertAD();
}

void PaintManager::CreatePaintItems() {
  auto* cloth = SC::GetC<ClothManager>();
  const ClothData* garment = cloth->GetData();
  if (!garment) return;
  for (const ClothSubData& part : garment->SubDataList) {
    if (!part.ClothSplitData) continue;
    const auto& materials = part.ClothSplitData->MaterialDataList;
    const auto renderers = cloth->GetClothSplitItem(part.ClothSubType);
    const Node* piece = cloth->GetClothItem(part.ClothSubType);
    const auto* pieceParts = piece ? piece->Get<ClothComponent>() : nullptr;
    for (size_t i = 0; i < materials.size(); ++i) {
      // Materials and renderers are paired by index. With three materials and two renderers, the
      // third surface has no panel: it is still created and handed to the pager, but it starts
      // clean and shares its material with no piece.
      const engine::Handle<Node> panel = i < renderers.size() ? renderers[i]->GetNode() : nullptr;
      // Back from a later step, the piece still shows the painting of its previous surface.
      const engine::TexturePtr painting =
          panel && pieceParts ? pieceParts->PaintingOf(*renderers[i]) : nullptr;
      const bool last = &part == &garment->SubDataList.back() && i + 1 == materials.size();
      CreatePaintItem(materials[i], painting,
                      [=, this, type = part.ClothSubType, picture = materials[i].V](Node* surface) {
                        if (panel) CopyPaintMaterial(surface, panel);
                        SetPaintItemParent(type, surface, picture);
                        if (last) RealyStart();
                      });
    }
  }
}

// The announcement carries the new sub-step's brush and so makes BrushIDChange set up that
// sub-step's emitter.
void PaintManager::SubStepChange() { CallbackBrushID(); }

void PaintManager::StepBack() { ClearAll(); }

void PaintManager::StepOver() {
  SC::GetC<SmallManager>()->StopPaintInsertAD();
  ClearAll();
}

void PaintManager::ClearAll() {
  // The flag is set and tested in one step, so a second call before the next Start does nothing
  // and can't drop listeners that others have bound since.
  if (std::exchange(Cleared, true)) return;
  SC::GetC<RevokeManager>()->ClearAllStates();
  SC::GetC<MyHitManager>()->AllHit(false);
  SC::GetC<RoleData>()->UnBindAll(StoreKeyLocal::ClothSubType);
  SC::GetC<RoleData>()->UnBindAll(StoreKeyLocal::BrushID);
  SC::GetC<ItemManager>()->ClearItem(kEmitters);
  SC::GetC<ClothManager>()->ClearClothItem(StoreKeyLocal::ClothPaint);
}

void PaintManager::CreatePaintHit(NodeCallback action) {
  // Either template is stored under the same key, so ClearAll can remove the emitters without
  // knowing which mode made them.
  const char* name = GameSetting::Ins()->PaintOnModel ? kEmittersOnModel : kEmitters;
  SC::GetC<ItemManager>()->CreateItem(name, kEmitters, std::move(action));
}

void PaintManager::RealyStart() {
  auto* cloth = SC::GetC<ClothManager>();
  // Sets the value that is already there, so the call matters for what the setter does besides
  // storing.
  cloth->SetClothSubType(cloth->GetClothSubType());
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BrushID, {this, &PaintManager::BrushIDChange}, true);
}

// The announced ID isn't used: the brush is looked up again for the current sub-step. A choice
// must therefore be stored before it is announced, as SetBrushID does.
void PaintManager::BrushIDChange() { ChangeHitImage(SC::GetC<StepManager>()->GetStepSubType()); }

void PaintManager::ChangeHitImage(StepSubType type) {
  auto* hits = SC::GetC<MyHitManager>();
  const BrushData* brush = GetBrushData(type);
  // Without a brush the emitter is switched off and keeps its settings. With a brush but no group
  // record it is switched on and paints with the settings it had.
  hits->Hit(type, brush != nullptr);
  const BrushGroupData* group = brush ? GetBrushGroupData(type) : nullptr;
  if (!group) return;
  hits->ChangeBrush_UV(type, brush->Color, group->Radius, group->Spacing, brush->AlbedoTex,
                       brush->ShapeTex);
}

void PaintManager::CreatePaintItem(const MaterialData& materialData, engine::TexturePtr painting,
                                   NodeCallback action) {
  // The tint is taken when the surface is requested, not when it arrives, so a later change of
  // ClothColor doesn't affect it.
  const auto prepare = [=, tint = SC::GetC<ClothManager>()->ClothColor](Node* surface) {
    // A surface from the pool still shares its material with the piece that it last painted.
    for (auto* cloner : surface->GetAllInChildren<engine::MaterialCloner>()) cloner->Clone();
    for (auto* texture : surface->GetAllInChildren<engine::PaintableTexture>()) {
      texture->SetMask(materialData.M);
      texture->Replace(materialData.V, tint, painting);
    }
    // Comes last, so that CopyPaintMaterial finds the cloned material with its new textures, not
    // the one shared with an earlier piece.
    action(surface);
  };
  SC::GetC<ItemManager>()->CreateItem(materialData.PrefabName, StoreKeyLocal::ClothPaint, prepare);
}

// Nothing is copied: the piece receives the surface's own material, which is how strokes on the
// flat surface show on the garment. `entityItem` must carry a Renderer; the caller takes it from
// one.
void PaintManager::CopyPaintMaterial(Node* paintItem, Node* entityItem) {
  entityItem->Get<engine::Renderer>()->SetSharedMaterial(engine::FindMaterial(paintItem));
}

void PaintManager::SetPaintItemParent(ClothSubType type, Node* paintItem, engine::TexturePtr tex) {
  if (ClothPageView* pager =
          GameGUIBase::Ins ? GameGUIBase::Ins->GetPaintItemParent(type) : nullptr) {
    pager->AddChild(type, paintItem, std::move(tex));
  } else {
    // A surface is sized in canvas units, and would cover the screen outside the canvas.
    paintItem->SetLocalScale(engine::Vec3(0));
  }
}
