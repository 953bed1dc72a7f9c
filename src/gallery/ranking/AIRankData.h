#pragma once

#include "engine/base/Json.h"
#include "gallery/ranking/RankData.h"

/// A rival, from its row of "RankConfig".
class AIRankData : public RankData {
 public:
  explicit AIRankData(const engine::Json& row);

  engine::TexturePtr UIImage() const override;
  int Star() const override { return star; }
  /// The first read draws them from the row's range and saves them.
  int Heart() const override;
  void SetHeart(int heart) override;
  bool Like() const override;
  void SetLike(bool like) override;

 private:
  int star;
  std::string HeartStr;
  std::string imageName;
};
