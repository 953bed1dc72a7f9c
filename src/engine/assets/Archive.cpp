/*
 * Unpacks a zip archive into templates that are then found by name.
 */
#include "engine/assets/Archive.h"

#include "engine/base/Json.h"
#include "engine/base/PackFormat.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"

namespace engine {

std::shared_ptr<Archive> Archive::Decode(std::string name, std::string_view bytes) {
  const auto entries = DecodeZip(bytes);
  if (!entries) return nullptr;
  auto archive = std::make_shared<Archive>();
  archive->name_ = std::move(name);
  for (const auto& [file, text] : *entries) {
    // Entries with another extension are passed over and do not make the archive fail.
    if (!file.ends_with(kPackEntryExtension)) continue;
    // Without exceptions, a parse error gives a discarded value, which is no object, so the check
    // below catches bad syntax too.
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return nullptr;
    archive->templates_.push_back(std::make_shared<const Template>(std::move(root)));
  }
  return archive;
}

std::shared_ptr<const Template> Archive::FindTemplate(std::string_view name) const {
  for (const auto& candidate : templates_) {
    // Of names that differ only in case, the first in the archive's order is found.
    if (ToLower(candidate->Name()) == ToLower(name)) return candidate;
  }
  return nullptr;
}

}  // namespace engine
