/*
 * Ties a node's life to TarnAdManager: on start it copies the settings in and has them sent, and
 * later messages go straight to the manager's callback. AdSetting must come last in OnStart,
 * because it sends what the manager holds at that moment.
 */
#include "services/sdk/tarn/TarnAdComponent.h"

#include "engine/scene/Fields.h"
#include "services/sdk/tarn/TarnAdManager.h"
#include "services/sdk/tarn/TarnSetting.h"

void TarnAdComponent::Describe(engine::Fields& fields) {
  fields.Method("ReceiveMessageFunction", this, &TarnAdComponent::ReceiveMessageFunction);
}

void TarnAdComponent::OnStart() {
  using Channel = TarnAdManager::TarnAdChannel;
  // Without a loaded setting a default one stands in, so the initialising command is still issued,
  // with empty texts.
  const TarnSetting s = TarnSetting::Ins() ? *TarnSetting::Ins() : TarnSetting();
  TarnAdManager& ads = TarnAdManager::Instance();
  ads.TarnAdMainSetting(s.appKey, s.templateId, s.activity, s.mediaId);
  ads.TarnAdSubSetting(Channel::ChuanShanJia,
                       {s.chuanAppName, s.chuanAppID, s.chuanBannerID, s.chuanInterID,
                        s.chuanFullVideoID, s.chuanRewardVideoID, s.chuanNativeID});
  ads.TarnAdSubSetting(Channel::YouLiangHui, {s.youAppName, s.youAppID, s.youBannerID, s.youInterID,
                                              s.youFullVideoID, s.youRewardVideoID, s.youNativeID});
  ads.AdSetting();
}

void TarnAdComponent::ReceiveMessageFunction(const std::string& str) {
  TarnAdManager::Instance().DoAdCallBack(str);
}
