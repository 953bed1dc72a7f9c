/*
 * Builds a price record from one table row, resolving its text and sprite at once, so a cached
 * record keeps the description it was built with.
 */
#include "flow/items/PriceData.h"

#include "core/config/Table.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/Helper.h"
#include "core/language/MessageManager.h"

PriceData::PriceData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      Price(RowInt(row, {"PriceConfig", "Price"})),
      Des(SC::GetC<MessageManager>()->GetMessageWithDefault(RowText(row, "Des"), "")),
      UIImage(SmallManager::LoadSprite(RowText(row, "UIImage"))),
      PaymentType(::PaymentType(RowInt(row, {"PriceConfig", "PaymentType"}))),
      RandomPrice(RowOptionalText(row, "RandomPrice")) {}

int PriceData::GetRandomPrice() const {
  // A range takes precedence over Price, which is then ignored here.
  return RandomPrice ? Helper::RandomIntBothByStr(*RandomPrice) : Price;
}
