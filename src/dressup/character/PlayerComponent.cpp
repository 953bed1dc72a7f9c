/*
 * Hangs items under one common child and ties their meshes to this body's bones. Both Add methods
 * first hang the item at the parent's origin and then bind it, a piece through its ClothComponent
 * and a lace directly. Moving an outfit to another body repeats these steps there, which is what
 * rebinds it to the other skeleton.
 */
#include "dressup/character/PlayerComponent.h"

#include "core/helpers/Helper.h"
#include "core/helpers/NodeHelper.h"
#include "dressup/character/Skeleton.h"
#include "dressup/garment/ClothComponent.h"

using engine::Node;

Node* PlayerComponent::ItemParent() {
  if (!itemParent) itemParent = NodeHelper::GetOrCreateChild(GetNode(), "ItemParent");
  return itemParent;
}

std::vector<Node*> PlayerComponent::GetItemParentChilds() { return ItemParent()->Children(); }

void PlayerComponent::AddClothChild(ClothSubType type, Node* item) {
  Hang(item);
  RefeshClothBonesAddCollider(item, type);
}

void PlayerComponent::AddLaceChild(StepSubType, Node* item) {
  Hang(item);
  RefeshLaceBones(item);
}

void PlayerComponent::Wear(Node* item) {
  if (item->Get<ClothComponent>()) {
    AddClothChild(ClothSubType::None, item);
  } else {
    AddLaceChild(StepSubType::None, item);
  }
}

void PlayerComponent::ChangeAllClothParent(PlayerComponent* other) {
  // The loop runs over a returned copy of the list, since Wear takes each item away from this
  // parent.
  for (Node* item : GetItemParentChilds()) other->Wear(item);
}

void PlayerComponent::Hang(Node* item) {
  item->SetParent(ItemParent(), /*keepWorld=*/false);
  ResetTransform(item);
}

void PlayerComponent::ResetTransform(Node* item) { Helper::ResetLocalTransform(item); }

void PlayerComponent::RefeshLaceBones(Node* laceItem) {
  // Only the lace's first child is bound, so its template needs one.
  BindToSkeleton(laceItem->Child(0), FindSkeletonRoot(GetNode()));
}

void PlayerComponent::RefeshClothBonesAddCollider(Node* item, ClothSubType type) {
  if (auto* piece = item->Get<ClothComponent>()) piece->RefeshBonesAndCollider(GetNode(), type);
}

void PlayerComponent::HideCollider() {
  NodeHelper::SetVisible(GetNode()->Find("ColliderParent"), false);
}

void PlayerComponent::ShowCollider() {
  NodeHelper::SetVisible(GetNode()->Find("ColliderParent"), true);
}
