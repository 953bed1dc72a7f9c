#pragma once

#include <optional>
#include <string>

#include "core/types/PaymentType.h"
#include "engine/base/Json.h"
#include "engine/render/Resources.h"

struct PriceData {
  explicit PriceData(const engine::Json& row);

  /// A draw from RandomPrice, both ends included; Price when the row has no range.
  int GetRandomPrice() const;

  std::string ID;
  /// Gold to pay, or the day or level to reach.
  int Price;
  std::string Des;
  engine::SpritePtr UIImage;
  ::PaymentType PaymentType;
  /// "low-high"
  std::optional<std::string> RandomPrice;
};
