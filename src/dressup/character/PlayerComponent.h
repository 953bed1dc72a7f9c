#pragma once

#include <vector>

#include "core/types/ClothSubType.h"
#include "core/types/StepSubType.h"
#include "engine/scene/Component.h"

struct Entity;

/// A body that wears pieces and laces: a character or a hanger. The skeleton "Bip001" lies below
/// its node.
class PlayerComponent : public engine::Component {
 public:
  void Init(Entity* entity) { PlayerEntity = entity; }

  /// The child on which everything hangs; it is made when missing.
  engine::Node* ItemParent();
  engine::Node* GetParent(StepSubType) { return ItemParent(); }
  engine::Node* GetParent(ClothSubType) { return ItemParent(); }
  std::vector<engine::Node*> GetItemParentChilds();

  /// Hang the item and bind it to this body's skeleton.
  void AddClothChild(ClothSubType type, engine::Node* item);
  void AddLaceChild(StepSubType type, engine::Node* item);
  /// For an item that may be either.
  void Wear(engine::Node* item);
  /// Hands everything that this body wears to the other.
  void ChangeAllClothParent(PlayerComponent* other);

  static void ResetTransform(engine::Node* item);
  void RefeshLaceBones(engine::Node* laceItem);
  void RefeshClothBonesAddCollider(engine::Node* item, ClothSubType type);

  /// Switch the child "ColliderParent", if there is one.
  void HideCollider();
  void ShowCollider();

  /// The closet's entity for this body.
  Entity* PlayerEntity = nullptr;

 private:
  void Hang(engine::Node* item);

  engine::Handle<engine::Node> itemParent;
};
