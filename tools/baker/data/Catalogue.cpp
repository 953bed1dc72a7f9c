/*
 * Collects the tables' rows and, under each kind, the names that rows may refer to. The
 * constructor does all the reading, from the content folder and from the assets in the build
 * folder, and Has then only looks names up. Pictures, templates and sounds must therefore be in
 * place before a Catalogue is made, as later files go unnoticed.
 */
#include "baker/data/Catalogue.h"

#include <optional>

#include "baker/data/Messages.h"
#include "engine/base/PackFormat.h"
#include "engine/base/Strings.h"

namespace baker {
namespace {

/// The states that every list of "LevelTransList" places, so that any character can take them.
std::set<std::string> CommonPlacements(const Yaml& settings) {
  // Unset means that no list has been seen, which differs from an empty set, where the lists seen
  // have nothing in common.
  std::optional<std::set<std::string>> common;
  for (const Yaml& list : settings.Items("LevelTransList")) {
    std::set<std::string> states;
    for (const Yaml& placement : list.Items("TransList")) {
      states.insert(placement["State"].As<std::string>());
    }
    if (common) {
      // Keeps what both have: {A, B} followed by {B, C} leaves {B}.
      std::erase_if(*common, [&](const std::string& state) { return !states.contains(state); });
    } else {
      common = std::move(states);
    }
  }
  return common.value_or(std::set<std::string>());
}

}  // namespace

Catalogue::Catalogue(const Folders& folders) {
  const Path tables = folders.content / "tables";
  for (const Path& file : ListFiles(tables, ".yaml")) {
    // The file "tables/quest/Main.yaml" becomes the table "quest/Main".
    AddTable(file.lexically_relative(tables).replace_extension(), Yaml::Load(file));
  }
  names_["message"] = MessageKeys(folders);
  const Path settings = folders.content / "settings/GameSetting.yaml";
  // Without this file the kind "placement" has no names, so Has denies each one.
  if (std::filesystem::exists(settings))
    names_["placement"] = CommonPlacements(Yaml::Load(settings));
  const Path assets = folders.Assets();
  for (const Path& file : ListFiles(assets / "Resources/Images", ".png")) {
    names_["picture"].insert(file.stem());
  }
  for (const Path& file : ListFiles(assets / "sources/prefab/element", engine::kPackExtension)) {
    names_["template"].insert(file.stem());
  }
  for (const Path& file : ListFiles(assets / "Sources/Sound", ".mp3")) {
    // Sounds keep their extension, unlike pictures and templates, so a row has to say "click.mp3".
    names_["sound"].insert(file.filename());
  }
}

void Catalogue::AddTable(const std::string& name, const Yaml& table) {
  if (!table.IsMap()) return;
  // The whole table always comes first, with an empty section, even when its lists add rows of
  // their own.
  rows_.push_back({name, "", table});
  for (const auto& [section, list] : table.Members()) {
    if (!list.IsList()) continue;
    for (const Yaml& row : list.Items()) {
      if (!row.IsMap()) continue;
      rows_.push_back({name, section, row});
      // A row without an ID is still listed, but nothing can refer to it. The kind joins table and
      // section, as in "quest/Main/all".
      if (row.Has("ID")) names_[name + "/" + section].insert(row["ID"].As<std::string>());
    }
  }
}

bool Catalogue::Has(const std::string& kind, const std::string& name) const {
  // An unknown kind is not an error here; it simply has no names.
  const auto names = names_.find(kind);
  // Archives bear their template's name in lower case.
  return names != names_.end() &&
         names->second.contains(kind == "template" ? engine::ToLower(name) : name);
}

}  // namespace baker
