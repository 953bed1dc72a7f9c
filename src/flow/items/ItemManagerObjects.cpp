/*
 * Looks after the scene objects of a level: takes them from the element pool, hangs them under one
 * parent, files them by ID and gives them back. The lists hold handles, which read as null once a
 * node is gone, so GetItemList and ClearItem sort out null entries.
 */
#include <algorithm>
#include <utility>

#include "core/facade/SmallManager.h"
#include "core/pools/GameElementManager.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "flow/items/ItemManager.h"

using engine::Node;

Node* ItemManager::ItemParent() {
  // The handle also turns null if the node is destroyed, and the next call then makes a new
  // parent.
  if (!itemParent) itemParent = Node::Create("ItemParent");
  return itemParent;
}

void ItemManager::CreateItem(const std::string& name, NodeCallback callback) {
  const auto arrived = [this, callback](Node* item) {
    item->SetParent(ItemParent());
    callback(item);
  };
  SC::GetC<GameElementManager>()->CreateObjNoRecover(name, {this, arrived});
}

void ItemManager::CreateItem(const std::string& name, const std::string& ID, NodeCallback callback,
                             bool single) {
  if (single) ClearItem(ID);
  CreateItem(name, [this, ID, callback](Node* item) {
    // Filed before the caller hears of it, so `callback` already finds the object through
    // GetItemList.
    AddItemList(ID, item);
    callback(item);
  });
}

std::vector<Node*> ItemManager::GetItemList(const std::string& ID) const {
  const auto found = ItemList.find(ID);
  if (found == ItemList.end()) return {};
  std::vector<Node*> items(found->second.begin(), found->second.end());
  std::erase(items, nullptr);
  return items;
}

void ItemManager::AddItemList(const std::string& ID, Node* item, bool single) {
  // `item` is spared, or an object already on the list would go to the pool while being filed
  // again.
  if (single) ClearItem(ID, item);
  auto& items = ItemList[ID];
  if (std::ranges::find(items, item, &engine::Handle<Node>::Get) == items.end()) {
    items.push_back(item);
  }
}

void ItemManager::ClearItem(const std::string& ID, Node* self) {
  // The stored list is swapped for an empty one first, because AddItemList below pushes into it
  // and must not grow the list being walked.
  for (Node* item : std::exchange(ItemList[ID], {})) {
    if (!item) continue;
    if (item == self) {
      AddItemList(ID, self);
    } else if (item->IsActive()) {
      SC::GetC<GameElementManager>()->ThrowIntoPool(item);
    }
  }
}

void ItemManager::ClearAll() {
  for (const auto& [id, items] : std::exchange(ItemList, {})) {
    for (Node* item : items) SC::GetC<GameElementManager>()->ThrowIntoPool(item);
  }
  UnBindAllCustomProp();
}

void ItemManager::UnBindAllCustomProp() {
  for (const char* prop :
       {StoreKeyLocal::UnlockItem, StoreKeyLocal::NewItem, StoreKeyLocal::ADItemID}) {
    SC::GetC<RoleData>()->UnBindAll(prop);
  }
}

engine::TexturePtr ItemManager::EmptyTex() {
  // A failed load is not remembered; the next call tries again.
  if (!emptyTex) {
    if (const auto sprite = SmallManager::LoadSprite("EmptyTexture")) emptyTex = sprite->texture;
  }
  return emptyTex;
}

void ItemManager::SetMaterialEmptyTex(engine::Material& material) {
  material.SetTexture(engine::kMainTexture, EmptyTex());
}
