/*
 * Lists the concrete classes that can serve each kind of backend. Each base type has a list of its
 * own, so a new backend is added under the base it implements.
 */
#include "services/sdk/Backends.h"

#include "services/ads/NoSDK.h"
#include "services/network/LeanCloudSocket.h"
#include "services/sdk/BaseAnalyticsSDK.h"
#include "services/sdk/brindle/BrindleABTestSDK.h"
#include "services/sdk/brindle/BrindleADSDK.h"
#include "services/sdk/brindle/BrindleAnalysisSDK.h"
#include "services/sdk/tarn/TarnSDK.h"

void RegisterBackends() {
  Backends<BaseAdSDK>::Register<NoSDK, BrindleADSDK, TarnSDK>();
  Backends<BaseAnalyticsSDK>::Register<FirebaseSDK, BrindleAnalysisSDK>();
  Backends<BaseABTestSDK>::Register<BrindleABTestSDK>();
  // Here the base type is also an entry in its own list.
  Backends<SocketBase>::Register<SocketBase, LeanCloudSocket>();
}
