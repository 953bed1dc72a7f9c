#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

class TarnAdComponent;

/// The game's end of an advert mediation in the application's native layer. It lies dormant until a
/// port sets CNSDKClass's bridge and calls Init.
class TarnAdManager {
 public:
  enum class TarnAdChannel { ChuanShanJia = 1, YouLiangHui = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(TarnAdChannel, ChuanShanJia, YouLiangHui)

  /// The game's account with one advert network.
  struct Account {
    std::string appName, appID, bannerID, interID, fullvideoID, rewardID, nativeID;
  };

  static TarnAdManager& Instance();

  /// Creates the node "TarnAdObject", which goes on to configure the mediation. Only the first call
  /// counts.
  void Init();
  bool NotInit() const { return !mTarnAdComponent; }

  void TarnAdMainSetting(const std::string& appKey, const std::string& templateId,
                         const std::string& activity, const std::string& mediaId);
  /// These two do nothing before Init.
  void TarnAdSubSetting(TarnAdChannel channel, Account account);
  void AdSetting() const;

  /// Replaces the receiver of the native messages.
  void AddAdCallback(engine::Callback<const std::string&> callback);
  void DoAdCallBack(const std::string& str) const;

  void BannerADShow() const { Operate("BannerADShow"); }
  void BannerADClose() const { Operate("BannerADClose"); }
  void InsertADShow() const { Operate("InsertADShow"); }
  void FullVideoADShow() const { Operate("FullVideoADShow"); }
  void RewardADShow() const { Operate("RewardADShow"); }
  void NativeADShow() const { Operate("NativeADShow"); }

 private:
  static void Operate(const std::string& operation);

  engine::Handle<TarnAdComponent> mTarnAdComponent;
  std::map<TarnAdChannel, Account> mTarnConfig;
  /// Keys and values, in the order in which they are sent.
  std::vector<std::pair<std::string, std::string>> mTarnMainConfig;
  engine::Callback<const std::string&> mAdCallback;
};
