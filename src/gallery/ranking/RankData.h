#pragma once

#include <string>

#include "core/entity/JsonValues.h"
#include "engine/render/Resources.h"

/// One entry of the ranking. What can change is read from the player's data each time.
class RankData {
 public:
  virtual ~RankData() = default;

  /// Null when the picture is missing.
  virtual engine::TexturePtr UIImage() const = 0;
  virtual int Star() const = 0;
  virtual int Heart() const = 0;
  virtual void SetHeart(int heart) = 0;
  virtual bool Like() const = 0;
  virtual void SetLike(bool like) = 0;

  /// No further than an int reaches.
  int HeartPlus(int count) const { return SaturatedInt(double(Heart()) + count); }
  void AddHeart(int count) { SetHeart(HeartPlus(count)); }

  std::string ID;
  std::string ClothID;
  std::string ClothIndex;
  std::string Name;
};
