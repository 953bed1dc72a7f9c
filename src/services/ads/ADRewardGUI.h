#pragma once

#include "core/types/StoreKeyLocal.h"
#include "services/ads/GoldOffer.h"
#include "ui/screens/BaseGUI.h"

/// Offers gold for an advert to a player who could not pay for something.
class ADRewardGUI : public BaseGUI {
 public:
  /// Pays and closes; the template binds it to its advert button.
  void GerReward();
  void Cancle();

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnStart() override;

  GoldOffer offer{StoreKeyLocal::ADRewardPriceID};
};
