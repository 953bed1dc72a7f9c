#include "services/sdk/Backends.h"

#include "services/ads/NoSDK.h"
#include "services/sdk/BaseAnalyticsSDK.h"

void RegisterBackends() {
  Backends<BaseAdSDK>::Register<NoSDK>();
  Backends<BaseAnalyticsSDK>::Register<FirebaseSDK>();
}
