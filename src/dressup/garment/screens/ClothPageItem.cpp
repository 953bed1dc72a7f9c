/*
 * Fills a page for its index, first the number and then, where the template has an "Unlock"
 * button, the garment at that place in the mode's list. An index past the list's end gets the
 * number only.
 */
#include "dressup/garment/screens/ClothPageItem.h"

#include "core/registry/SC.h"
#include "dressup/garment/ClothManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "flow/items/ItemGroupManager.h"

void ClothPageItem::Refresh(int index) {
  GetNode()->At<engine::Text>("Text")->text = std::to_string(index);
  auto* button = GetNode()->Find<engine::Button>("Unlock");
  if (!button) return;
  const ItemIDs garments = SC::GetC<ItemGroupManager>()->GetModeItemIDList(ItemGroupType::Cloth);
  if (index >= std::ssize(garments)) return;
  const ClothData* garment = SC::GetC<ClothManager>()->GetData(garments[index]);
  if (!garment) return;
  GetNode()->At<engine::Image>("Unlock/Image")->sprite = garment->UIImage;
  button->interactable = !garment->Lock();
  // A page can be refreshed for another index; without this, a tap would also put on the garment
  // shown before.
  button->onClick.Clear();
  button->onClick.Add([id = garment->ID] { SC::GetC<ClothManager>()->SetClothID(id); });
}
