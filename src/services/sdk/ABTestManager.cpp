#include "services/sdk/ABTestManager.h"

#include "services/sdk/SDKManager.h"

namespace {

constexpr int kUsualInterval = 30;

BaseABTestSDK* Backend() { return SC::GetC<SDKManager>()->nowABTestSDK; }

}  // namespace

std::optional<std::string> ABTestManager::GetCurrentGroup() const {
  return Backend() ? Backend()->GetCurrentGroup() : std::nullopt;
}

void ABTestManager::InitABTest() {
  if (Backend()) Backend()->InitABTest();
}

bool ABTestManager::ShowFirstRewardAD() const {
  return Backend() && Backend()->ShowFirstRewardAD();
}

bool ABTestManager::ShowOtherRewardAD() const {
  return Backend() && Backend()->ShowOtherRewardAD();
}

int ABTestManager::GetInterADInterval() const {
  return Backend() ? Backend()->GetInterADInterval() : kUsualInterval;
}
