/*
 * Fills one cell from the record at its index and passes taps on to MapManager. Refresh shows
 * either "Lock" or "Unlock", so the visible button decides whether a tap buys or chooses.
 */
#include "gallery/background/MapItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "flow/items/PriceManager.h"
#include "gallery/background/MapManager.h"

void MapItem::OnCreate() {
  GetNode()->At<engine::Button>("Unlock")->onClick.Add({this, &MapItem::ChooseItem});
  GetNode()->At<engine::Button>("Lock")->onClick.Add({this, &MapItem::UnlockItem});
}

void MapItem::Refresh(int index) {
  engine::Node* cell = GetNode();
  data = SC::GetC<MapManager>()->GetDataByIndex(index);
  cell->SetActive(data != nullptr);
  // An index outside the table gives no record. The cell is then hidden, which also keeps its
  // buttons, whose handlers read `data`, out of reach.
  if (!data) return;

  const bool locked = data->Lock();
  const bool chosen = data->Choose();
  cell->At<engine::Text>("Name")->text = data->UIName();
  cell->At<engine::RawImage>("RawImage")->texture = data->MapBG;
  cell->At("Lock")->SetActive(locked);
  cell->At("Unlock")->SetActive(!locked);
  cell->At("Unlock/Choose")->SetActive(chosen);
  cell->At("Unlock/Unchoose")->SetActive(!chosen);
  if (locked) ShowPrice();
}

void MapItem::ShowPrice() {
  const PriceData* price = SC::GetC<PriceManager>()->GetData(data->PriceID);
  const engine::Node* lock = GetNode()->At("Lock");
  // Without a price record there is nothing to pay by, so the cell stays locked with a dead button
  // and no price.
  lock->At<engine::Button>(".")->interactable = price != nullptr;
  lock->At("GoldPrice")->SetActive(price != nullptr);
  if (price) lock->At<engine::Text>("GoldPrice/Text")->text = fmt::format("${}", price->Price);
}

void MapItem::ChooseItem() {
  auto* maps = SC::GetC<MapManager>();
  // A random picture or a mode's own may have taken the chosen one's place on the stage.
  if (data->Choose()) return maps->ChangeBG(data->ID);
  // Only stores the ID. The stage follows through the manager's binding to MapBGID, and the cells
  // through MapGUI's.
  maps->SetNowMapBGID(data->ID);
}

void MapItem::UnlockItem() { SC::GetC<MapManager>()->UnlockItem(data->ID, data->PriceID); }
