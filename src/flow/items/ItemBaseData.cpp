/*
 * Fills the common part of an item record from one config row and tells whether the item is
 * locked. Name, image and colour are resolved once, in the constructor, whereas the lock is worked
 * out at each call.
 */
#include "flow/items/ItemBaseData.h"

#include "core/config/Table.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/CHelper.h"
#include "core/language/MessageManager.h"
#include "flow/items/ItemManager.h"

ItemBaseData::ItemBaseData(const engine::Json& row, ::ItemGroupType itemType,
                           ::StepSubType stepSubType)
    : ID(RowText(row, "ID")),
      PriceID(RowText(row, "PriceID")),
      UIName(SC::GetC<MessageManager>()->GetMessageWithDefault(RowText(row, "UIName"), "")),
      UIImage(SmallManager::LoadSprite(RowText(row, "UIImage"))),
      Color(CHelper::GetColorFromStr(RowText(row, "Color"))),
      ItemGroupType(itemType),
      StepSubType(stepSubType) {}

bool ItemBaseData::Lock() const {
  // The family is tested first, so an item without one never reaches the ItemManager.
  return ItemGroupType != ::ItemGroupType::None &&
         !SC::GetC<ItemManager>()->IsUnlock(ItemGroupType, ID, PriceID);
}
