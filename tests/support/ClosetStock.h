#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Json.h"

/// Saved pieces for a player who has not played for them:
///
///     ClosetStock stock(DataFolder());
///     stock.Add("Skirt", "1");
///     PrepareSave(stock.save);
class ClosetStock {
 public:
  explicit ClosetStock(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

  /// Writes the piece's two pictures, each design in another colour, and answers with its index.
  std::string Add(const std::string& subType, const std::string& id);
  /// Opens every wardrobe and lace, and adds a piece for each of the 48 slots.
  void Fill();

  engine::Json save = engine::Json::object();

 private:
  std::filesystem::path folder_;
};
