#include "services/sdk/SDKManager.h"

#include "core/config/ConfigManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/publisher/Publisher.h"
#include "services/ads/AdManager.h"
#include "services/sdk/Backends.h"

namespace {

template <class M>
void CreateAll(std::map<std::string, std::unique_ptr<M>>& candidates) {
  for (const auto& [name, create] : Backends<M>::All()) candidates[name] = create();
}

template <class M>
void ChangeSDK(const std::string& sdkName, const std::map<std::string, std::unique_ptr<M>>& dic,
               M*& current) {
  const auto chosen = dic.find(sdkName);
  if (chosen == dic.end()) return;
  if (current) current->Close();
  current = chosen->second.get();
  current->Start();
}

void ConfigurePublisher(const ConfigManager& game) {
  const std::string name = game.GetVS("Consent", "NotRequired");
  const auto consent = engine::EnumFromName<engine::Consent>(name);
  if (!consent) engine::LogError("There is no state of consent named {}", name);
  engine::Publisher::Get().Configure(game.GetVS("Cohort"),
                                     consent.value_or(engine::Consent::Unasked));
}

}  // namespace

void SDKManager::Init() {
  RegisterBackends();
  CreateAll(mAnalyticsSDKList);
  CreateAll(mABTestSDKList);
  SC::GetC<ConfigManager>()->AddAfterConfig({this, &SDKManager::InitData});
}

void SDKManager::InitData() {
  const ConfigManager* game = SC::GetC<ConfigManager>();
  ConfigurePublisher(*game);
  const std::string name = game->GetVS("AdSDK");
  if (!engine::Trim(name).empty()) {
    if (auto backend = CreateClassByName(name)) mAdSDKList.emplace(name, std::move(backend));
  }
  ChangeAdSDK(name);
  ChangeAnalyticsSDK(game->GetVS("AnalyticsSDK"));
  ChangeABTsetSDK(game->GetVS("ABTestSDK"));
  SC::GetC<AdManager>()->RequestRewardAd();
}

std::unique_ptr<BaseAdSDK> SDKManager::CreateClassByName(const std::string& className) {
  const auto& known = Backends<BaseAdSDK>::All();
  if (known.contains(className)) return known.at(className)();
  engine::LogError("There is no advert back-end named {}", className);
  return nullptr;
}

void SDKManager::ChangeAdSDK(const std::string& sdkName) {
  ChangeSDK(sdkName, mAdSDKList, nowAdSDK);
}

void SDKManager::ChangeAnalyticsSDK(const std::string& sdkName) {
  ChangeSDK(sdkName, mAnalyticsSDKList, nowAnalyticsSDK);
  if (nowAnalyticsSDK) nowAnalyticsSDK->Init();
}

void SDKManager::ChangeABTsetSDK(const std::string& sdkName) {
  ChangeSDK(sdkName, mABTestSDKList, nowABTestSDK);
}
