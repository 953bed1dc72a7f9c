#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The fonts that a scene lists. A font is the name of an installed family.
class FontList : public engine::Component {
 public:
  /// Nothing when it is not listed.
  std::optional<std::string> GetFont(std::string_view name) const;
  void AddFont(std::string font) { fontList.push_back(std::move(font)); }
  const std::vector<std::string>& GetAllName() const { return fontList; }
  /// One line for each.
  std::string GetAllNameString() const;

  void Describe(engine::Fields& fields) override;

 private:
  std::vector<std::string> fontList;
};
