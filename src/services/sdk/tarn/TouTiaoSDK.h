#pragma once

/// A distribution channel's analytics, which live in the native layer.
class TouTiaoSDK {
 public:
  static TouTiaoSDK& Instance();

  void TouTiaoSDKInit() const;

 private:
  static constexpr char your_channel[] = "TapTap";
};
