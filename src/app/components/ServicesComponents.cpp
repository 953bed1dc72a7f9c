/*
 * Registers the component types for ads and the shop. The Tarn component is registered whichever
 * ad backend is in use.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/ads/ADComponent.h"
#include "services/ads/ADRewardGUI.h"
#include "services/ads/NoSDKGUI.h"
#include "services/ads/ShopAD.h"
#include "services/sdk/tarn/TarnAdComponent.h"
#include "services/shop/ShopGUI.h"

void RegisterServicesComponents() {
  engine::RegisterComponents<ADComponent, ADRewardGUI, NoSDKGUI, ShopAD, ShopGUI,
                             TarnAdComponent>();
}
