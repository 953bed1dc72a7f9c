#pragma once

#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Component.h"
#include "services/ads/GoldOffer.h"

/// The shop's block that offers gold for an advert. It shows the amount at "ADBtn/Gold/Text" and
/// gives the first ADComponent at or below it its advert ID.
class ShopAD : public engine::Component {
 public:
  /// The template binds it to the advert button.
  void GerReward() { offer.Grant(); }

  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;

  GoldOffer offer{StoreKeyLocal::ShopADRewardPriceID};
};
