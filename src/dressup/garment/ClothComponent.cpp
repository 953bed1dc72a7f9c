/*
 * Prepares a garment piece for painting, binds it to a skeleton and manages its materials. The
 * parts to paint are the children of the piece's first child, and most steps walk that list.
 * GameSetting's PaintOnModel picks the route: painting on the model needs colliders that follow
 * the pose, while the flat route drops the paint components and works with cloned materials.
 * Set-up happens once per component, and OldMaterialList then links CloneMaterial, ResetMaterial
 * and PaintingOf.
 */
#include "dressup/garment/ClothComponent.h"

#include "core/config/GameSetting.h"
#include "dressup/character/Skeleton.h"
#include "dressup/garment/ClothManager.h"
#include "engine/painting/Materials.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Fields.h"

using engine::MaterialCloner;
using engine::MeshCollider;
using engine::Node;
using engine::Paintable;
using engine::PaintableTexture;
using engine::Renderer;
using engine::SkinnedMeshRenderer;

void ClothComponent::Init(Entity* entity) {
  SetUpForPainting();
  ClothEntity = entity;
}

// Goes by position, whereas OtherParent goes by name. Another node placed in front of this one
// would become the group of parts.
Node* ClothComponent::Parent() const { return GetNode()->Child(0); }

std::vector<Node*> ClothComponent::ClothSplitItemList() const {
  return Parent() ? Parent()->Children() : std::vector<Node*>();
}

Node* ClothComponent::OtherParent() const { return GetNode()->Find("Other"); }

void ClothComponent::SetUpForPainting() {
  // The flag is raised before the work starts, so a later or nested call returns at once. A second
  // Awake2D would add the materials to OldMaterialList again.
  if (std::exchange(IsAwake, true)) return;
  GameSetting::Ins()->PaintOnModel ? Awake3D() : Awake2D();
}

void ClothComponent::AddPaint() {
  for (Node* item : ClothSplitItemList()) {
    auto* paintable = item->GetOrAdd<Paintable>();
    paintable->activation = ActivationType;
    item->GetOrAdd<MaterialCloner>()->slot = MaterialClonerIndex;
    auto* texture = item->GetOrAdd<PaintableTexture>();
    texture->width = TextureWidth;
    texture->height = TextureHeight;
    // Comes last, once the activation type, the material slot and the texture size are in place.
    paintable->Activate();
  }
}

void ClothComponent::Awake2D() {
  RemovePaintComponent();
  for (Node* item : ClothSplitItemList()) CloneMaterial(item);
}

void ClothComponent::RemovePaintComponent() {
  for (const Node* item : ClothSplitItemList()) {
    // The four pointers are collected before the first is destroyed, and they go in this order,
    // Paintable last.
    const std::array<Component*, 4> parts{item->Get<MeshCollider>(), item->Get<PaintableTexture>(),
                                          item->Get<MaterialCloner>(), item->Get<Paintable>()};
    for (Component* part : parts) {
      if (part) part->DestroyNow();
    }
  }
}

void ClothComponent::CloneMaterial(Node* item) {
  if (auto copy = engine::CloneMaterial(item)) OldMaterialList.push_back(std::move(copy));
}

void ClothComponent::ResetMaterial() {
  if (!Parent()) return;
  const auto renderers = Parent()->GetAllInChildren<Renderer>(engine::Search::All);
  // Renderers and saved materials are paired by index alone. If the counts differ, say five
  // renderers and four materials, the pairs cannot be trusted and nothing is changed.
  if (renderers.size() != OldMaterialList.size()) return;
  for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetSharedMaterial(OldMaterialList[i]);
}

engine::TexturePtr ClothComponent::PaintingOf(const Renderer& renderer) const {
  const engine::MaterialPtr shown = renderer.SharedMaterial();
  // A renderer that shows a material from OldMaterialList counts as unpainted and gives null, as
  // does one without a material.
  if (!shown || std::ranges::find(OldMaterialList, shown) != OldMaterialList.end()) return nullptr;
  return shown->GetTexture();
}

void ClothComponent::RefeshBonesAndCollider(Node* playerNode, ClothSubType type) {
  // Without bones the piece is placed by the stored transform of its sub type, and no skeleton or
  // collider is touched.
  if (!SC::GetC<ClothManager>()->GetBones()) return SetTransform(type);
  Node* skeletonRoot = FindSkeletonRoot(playerNode);
  if (!skeletonRoot) return;
  BindTo(skeletonRoot);
  if (!GameSetting::Ins()->PaintOnModel) return;
  for (Node* item : ClothSplitItemList()) {
    // Has to follow BindTo, because the bake takes the shape that the bones give the part. The
    // scale below undoes the player's: at 2 the part gets 0.5. It reads x alone, so it relies on a
    // uniform, nonzero scale.
    RefershCollider(item);
    // A baked mesh is in world units already.
    item->SetLocalScale(engine::Vec3(1) / playerNode->LocalScale().x);
  }
}

// Binds the piece to the skeleton found under its own node, which undoes a binding to a player's.
void ClothComponent::ResetBones() { BindTo(FindSkeletonRoot(GetNode())); }

void ClothComponent::BindTo(Node* skeletonRoot) {
  BindToSkeleton(OtherParent(), skeletonRoot);
  BindToSkeleton(Parent(), skeletonRoot);
}

void ClothComponent::SetTransform(ClothSubType clothType) {
  if (clothType == ClothSubType::None) return;
  auto* garments = SC::GetC<ClothManager>();
  for (const TransType type : {TransType::Position, TransType::Rotation, TransType::Scale}) {
    // Hands the manager the value that it already holds, so the call applies the stored transform
    // without altering it.
    garments->ChangeTransform(clothType, type, garments->GetClothTrans(clothType, type));
  }
}

std::vector<Node*> ClothComponent::GetNewBones(Node* item) {
  Node* root = FindSkeletonRoot(item);
  return root ? root->Subtree() : std::vector<Node*>();
}

// Callers may pass the renderer if they have it; otherwise the item's own is used. Without a
// renderer or a collider nothing happens.
void ClothComponent::RefershCollider(Node* item, SkinnedMeshRenderer* r) {
  if (!r) r = item->Get<SkinnedMeshRenderer>();
  auto* collider = item->Get<MeshCollider>();
  if (r && collider) collider->mesh = r->BakeMesh();
}

void ClothComponent::AddMeshCollider() {
  for (Node* item : ClothSplitItemList()) {
    const auto* renderer = item->Get<SkinnedMeshRenderer>();
    // Takes the mesh as modelled, not as posed; RefershCollider later replaces it with a baked
    // one. A part without a skinned renderer gets a collider with no mesh.
    item->GetOrAdd<MeshCollider>()->mesh = renderer ? renderer->mesh : nullptr;
  }
}

void ClothComponent::Init(const engine::MaterialPtr& basematerial) {
  // Sizes the list to the parts present now. After parts are added it is too short, and
  // ApplyMaterial refuses it.
  MaterialList.assign(ClothSplitItemList().size(), basematerial);
}

void ClothComponent::ApplyMaterial() {
  const std::vector<Node*> items = ClothSplitItemList();
  // Checked before the loop, so a short list changes no part at all instead of some of them.
  // Surplus materials are ignored.
  if (MaterialList.size() < items.size()) {
    return engine::LogError("请配置完整-{}-的材质!", GetNode()->Name());
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (auto* renderer = items[i]->GetInChildren<Renderer>()) {
      renderer->SetSharedMaterial(MaterialList[i]);
    }
  }
  engine::LogDebug("Apply Material Success!");
}

void ClothComponent::Describe(engine::Fields& fields) {
  fields.Add("MaterialList", MaterialList)
      .Add("TextureHeight", TextureHeight)
      .Add("TextureWidth", TextureWidth)
      .Add("MaterialClonerIndex", MaterialClonerIndex)
      .Add("ActivationType", ActivationType);
}
