/*
 * Shows the shop's gold amount and uses the offer's price ID as the advert ID too.
 */
#include "services/ads/ShopAD.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "services/ads/ADComponent.h"

void ShopAD::Describe(engine::Fields& fields) {
  fields.Method("GerReward", this, &ShopAD::GerReward);
}

void ShopAD::OnStart() {
  GetNode()->At<engine::Text>("ADBtn/Gold/Text")->text = std::to_string(offer.GetGold());
  // Replaces the ID the button had; without a button the amount is still shown.
  if (auto* button = GetNode()->GetInChildren<ADComponent>(engine::Search::All)) {
    button->ADID = offer.priceID;
  }
}
