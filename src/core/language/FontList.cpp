#include "core/language/FontList.h"

#include "core/helpers/TextHelper.h"
#include "engine/scene/Fields.h"

std::optional<std::string> FontList::GetFont(std::string_view name) const {
  const auto found = std::ranges::find(fontList, name);
  return found == fontList.end() ? std::nullopt : std::optional(*found);
}

std::string FontList::GetAllNameString() const {
  return TextHelper::GetStringForListString(fontList, "\n");
}

void FontList::Describe(engine::Fields& fields) { fields.Add("fontList", fontList); }
