#pragma once

#include "baker/common/Bake.h"
#include "baker/models/Model.h"

namespace baker {

/// A row of the lace table with its file of shapes.
class Lace {
 public:
  /// Every lace, in the table's order. Throws when a row names no file.
  static std::vector<Lace> LoadAll(const Path& content);

  const std::string& Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::string& IconName() const { return iconName_; }
  bool IsFootwear() const { return footwear_; }
  /// The files that its model and icon are made from.
  std::vector<Path> Sources() const { return {file_, motifs_}; }

  /// Its first part takes the tint; "EffParent" marks its middle.
  Model Build(int detail = 1) const;
  engine::Bitmap Icon() const;
  /// Adds it to a character's parts. Footwear takes the place of her own shoes.
  void PutOn(std::vector<Part>& figure) const;

 private:
  std::string id_;
  std::string name_;
  std::string iconName_;
  bool footwear_ = false;
  Path file_;
  Path motifs_;
};

}  // namespace baker
