/*
 * Collects the mediation's accounts, packs them into one text for the native layer and relays that
 * layer's messages to a single receiver. Init creates the node whose component fills in the
 * accounts and then calls AdSetting. Showing an advert is a command sent through CNSDKClass, and
 * its outcome comes back separately through DoAdCallBack.
 */
#include "services/sdk/tarn/TarnAdManager.h"

#include "engine/base/Enum.h"
#include "engine/scene/Scene.h"
#include "services/sdk/tarn/CNSDKClass.h"
#include "services/sdk/tarn/TarnAdComponent.h"

namespace {

constexpr char kNativeManagerClass[] = "AdManager";

// Each pair becomes "key:value;", so {"AppKey", "k"} and {"MediaId", "m"} give
// "AppKey:k;MediaId:m;".
std::string TableText(const std::vector<std::pair<std::string, std::string>>& table) {
  std::string text;
  for (const auto& [key, value] : table) text += key + ":" + value + ";";
  return text;
}

}  // namespace

TarnAdManager& TarnAdManager::Instance() {
  return engine::Scene::Current().Service<TarnAdManager>();
}

void TarnAdManager::Init() {
  if (!NotInit()) return;
  // Starting with an empty account per channel means that AdSetting lists a channel even if no
  // account was ever given for it.
  for (const auto& channel : engine::EnumMembers<TarnAdChannel>()) mTarnConfig[channel.value] = {};
  // Storing the component is what makes NotInit false, which opens the guards in TarnAdSubSetting
  // and AdSetting.
  mTarnAdComponent = engine::Node::Create("TarnAdObject")->Add<TarnAdComponent>();
  if (const auto& bridge = CNSDKClass::Instance().mAndroidBridge) {
    bridge->CreateObject(kNativeManagerClass);
  }
}

void TarnAdManager::TarnAdMainSetting(const std::string& appKey, const std::string& templateId,
                                      const std::string& activity, const std::string& mediaId) {
  mTarnMainConfig = {
      {"AppKey", appKey}, {"TemplateId", templateId}, {"Activity", activity}, {"MediaId", mediaId}};
}

void TarnAdManager::TarnAdSubSetting(TarnAdChannel channel, Account account) {
  if (!NotInit()) mTarnConfig[channel] = std::move(account);
}

void TarnAdManager::AdSetting() const {
  if (NotInit()) return;
  std::string channels;
  for (const auto& [channel, account] : mTarnConfig) {
    // The map is sorted by channel number, so the text runs
    // "PlatForm:ChuanShanJia;PlatFormID:1;...-PlatForm:YouLiangHui;PlatFormID:2;...". The main
    // table follows after "<>".
    if (!channels.empty()) channels += "-";
    channels += TableText({{"PlatForm", engine::EnumName(channel)},
                           {"PlatFormID", std::to_string(int(channel))},
                           {"AppName", account.appName},
                           {"AppId", account.appID},
                           {"BannerID", account.bannerID},
                           {"InterID", account.interID},
                           {"FullVideoID", account.fullvideoID},
                           {"RewardVideoID", account.rewardID},
                           {"NativeID", account.nativeID}});
  }
  CNSDKClass::Instance().CallNativeSystem("TarnAdInit",
                                          {channels + "<>" + TableText(mTarnMainConfig)});
}

void TarnAdManager::AddAdCallback(engine::Callback<const std::string&> callback) {
  mAdCallback = std::move(callback);
}

void TarnAdManager::DoAdCallBack(const std::string& str) const {
  engine::LogDebug("DoAdCallBack {}", str);
  mAdCallback(str);
}

void TarnAdManager::Operate(const std::string& operation) {
  CNSDKClass::Instance().CallNativeSystem("ADOpreate", {operation});
}
