#pragma once

#include "gallery/ranking/RankData.h"

/// One of the player's saved designs, which always counts as liked.
class PlayerRankData : public RankData {
 public:
  PlayerRankData(const std::string& clothID, const std::string& clothIndex);

  /// Reads the file on every call and keeps nothing, so a photo is in memory only while shown.
  engine::TexturePtr UIImage() const override;
  int Star() const override;
  void SetStar(int star);
  int Heart() const override;
  void SetHeart(int heart) override;
  bool Like() const override { return true; }
  void SetLike(bool) override {}
};
