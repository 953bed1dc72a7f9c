#pragma once

#include <string>

#include "core/registry/Singleton.h"

/// The door through which adverts are asked for, and through which back-ends report on them.
/// Without a back-end nothing is ready and requests are dropped.
///
/// To offer a rewarded advert, use RewardedAd, or ADComponent in a template.
class AdManager : public Singleton<AdManager> {
 public:
  // Kinds of advert.
  static constexpr char Reward[] = "Reward";
  static constexpr char Insert[] = "Insert";
  // Reported events, and the player's temporary values and announcements that follow from them.
  static constexpr char onAdClosed[] = "onAdClosed";
  static constexpr char onRewarded[] = "onRewarded";
  static constexpr char onAdLoaded[] = "onAdLoaded";
  static constexpr char onRewardedVideoStarted[] = "onRewardedVideoStarted";
  static constexpr char onAdShow[] = "onAdShow";
  static constexpr char onInsertAdShow[] = "onInsertAdShow";
  static constexpr char onInsertAdLoaded[] = "onInsertAdLoaded";
  /// The temporary value that holds the advert ID of the last requester.
  static constexpr char AdRequestSendGUI[] = "AdRequestSendGUI";

  void ShowBannerAd();
  void HideBanner();
  void ShowInsertAd();
  bool InsertAdIsReady() const;
  void RequestRewardAd();
  bool RewardAdIsReady() const;
  /// `GUIName` is the requester's advert ID.
  void ShowRewardAd(const std::string& GUIName);

  /// Where the settings screen's rating and share buttons lead; this build has no store.
  void JumpToStore() {}
  void ShareFunction() {}

  /// A back-end's report. It takes effect after a short delay, which a repeat of the report starts
  /// again; a reward reported together with the close comes first. Unknown ones are ignored.
  void AdmobCallback(const std::string& kind, const std::string& event,
                     const std::string& detail = {});
  /// Sets and announces "onAdLoaded" from the back-end's readiness.
  void RefreshRewardLoadState();
};
