/*
 * Looks for names that lead nowhere, in two independent passes. The first walks the rows of a
 * Catalogue, works out from each column's name what kind of thing its cell refers to, and asks the
 * catalogue whether that exists. The second loads the models and compares the joints of pieces and
 * laces with the nodes of each character, by name. What is missing is added to the shared Faults
 * and the search goes on, while a malformed cell is refused, which ends the check of its row.
 */
#include "baker/data/References.h"

#include "baker/data/Catalogue.h"
#include "core/types/ClothSubType.h"
#include "core/types/ItemGroupType.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Model.h"

namespace baker {
namespace {

/// What a column names, in whichever table it stands.
const std::map<std::string, std::string> kTargets = {{"UIName", "message"},
                                                     {"Text", "message"},
                                                     {"Des", "message"},
                                                     {"UIImage", "picture"},
                                                     {"AlbedoTex", "picture"},
                                                     {"ShapeTex", "picture"},
                                                     {"Map", "picture"},
                                                     {"PrefabName", "template"},
                                                     {"PriceID", "PriceConfig/all"},
                                                     {"BuffGroupID", "BuffConfig/all"},
                                                     {"DefaultClothID", "ClothConfig/all"},
                                                     {"DefaultID", "BrushConfig/all"},
                                                     {"BrushGroupID", "PaintConfig/all"},
                                                     {"StepGroupID", "StepConfig/all"},
                                                     {"PlayerGroupID", "PlayerConfig/Group"},
                                                     {"RequireGroupID", "RequireConfig/Group"},
                                                     {"RequireIDList", "RequireConfig/all"},
                                                     {"PlayerIDList", "PlayerConfig/all"},
                                                     {"SubList", "LaceConfig/all"}};

/// The table of an item family, by the family's name; nothing for any other name.
std::optional<std::string> ItemTable(std::string_view family) {
  const auto type = engine::EnumFromName<ItemGroupType>(family);
  if (!type || type == ItemGroupType::None) return std::nullopt;
  // Cloth and Buff have tables of their own here; the other families share BrushConfig.
  if (type == ItemGroupType::Cloth) return "ClothConfig/all";
  return type == ItemGroupType::Buff ? "LaceConfig/all" : "BrushConfig/all";
}

// Gives nothing for a column that refers to nothing, which is then not checked. The fixed names
// come first, so that "PlayerIDList" is not taken for the list of an item family. "IDList" alone
// takes its family from the row's section, and "ItemID" from the ItemGroupType beside it. In other
// names the family is what is left: "ModeItemIDList_Cloth" and "ClothIDList" both give "Cloth".
std::optional<std::string> TargetOf(const Row& row, const std::string& column) {
  if (kTargets.contains(column)) return kTargets.at(column);
  if (column == "IDList") return ItemTable(row.section);
  if (column == "ItemID") {
    return ItemTable(engine::EnumName(ItemGroupType(row.values["ItemGroupType"].As<int>())));
  }
  if (column.find("IDList") == column.npos) return std::nullopt;
  return ItemTable(
      engine::ReplaceAll(engine::ReplaceAll(column, "ModeItemIDList_", ""), "IDList", ""));
}

/// "1-3;7" names 1, 2, 3 and 7.
std::vector<std::string> ReadIds(const Yaml& list) {
  std::vector<std::string> ids;
  for (const std::string& entry : engine::Split(list.As<std::string>(), ';')) {
    // A stray or closing ';' is harmless, and an empty cell names no ids.
    if (entry.empty()) continue;
    // A single number has one part, which is both front and back: "7" becomes the range 7 to 7.
    const auto ends = engine::Split(entry, '-');
    const auto first = engine::ParseInt(ends.front());
    const auto last = engine::ParseInt(ends.back());
    // "7-3" is refused, not swapped. The loop below relies on Refuse not returning, since it
    // dereferences both ends.
    if (!first || !last || *last < *first) list.Refuse("\"" + entry + "\" is no number or range");
    for (int id = *first; id <= *last; ++id) ids.push_back(std::to_string(id));
  }
  return ids;
}

// Checks the tables' cells against one catalogue, made in the constructor. It keeps a reference to
// the Faults, which must outlive it.
class Checker {
 public:
  Checker(const Folders& folders, Faults& faults) : catalogue_(folders), faults_(faults) {}

  void CheckRows() {
    // Each row has its own guard, so a refused cell does not keep the rows after it from being
    // checked.
    for (const Row& row : catalogue_.Rows()) faults_.Guard([&] { CheckRow(row); });
  }

 private:
  // "Null" and an empty name mean that nothing is referred to. A kind with a slash is a table and
  // its section, so the fault speaks of a "ClothConfig/all row" but simply of a "picture".
  void Expect(const std::string& kind, const std::string& name, const Yaml& where) {
    if (name == "Null" || name.empty() || catalogue_.Has(kind, name)) return;
    faults_.Add(fmt::format("{}: there is no {} \"{}\"", where.Place(),
                            kind.find('/') == kind.npos ? kind : kind + " row", name));
  }

  void CheckRow(const Row& row) {
    for (const auto& [column, value] : row.values.Members()) {
      // This has to come before the test for lists, because the cells of SoundConfig are lists
      // themselves, with the file as the second item. Lists in other tables are passed over.
      if (row.table == "SoundConfig") {
        if (value.Items().size() < 2) value.Refuse("expected a channel and a file");
        Expect("sound", value.Items()[1].As<std::string>(), value);
      } else if (value.IsList()) {
        continue;
      } else if (column == "ClothList") {
        CheckDesign(value);
      } else if (column == "MaterialList") {
        // The whole row is handed on, as the names to look for are built from its type and ID as
        // well.
        CheckPiece(row.values);
      } else if (column == "NeedCloth") {
        if (value.As<int>() < 1) value.Refuse("a day needs at least 1");
      } else if (const auto target = TargetOf(row, column)) {
        // TargetOf does not tell one name from many; the column's name does. "SubList" is read as
        // ids and ranges, "PriceID" as a single name.
        const bool isList = column.find("List") != column.npos;
        for (const auto& name : isList ? ReadIds(value) : std::vector{value.As<std::string>()}) {
          Expect(*target, name, value);
        }
      }
    }
  }

  // A piece is written as type and ID joined by '-', both as they stand in the table: "2-5" needs
  // a row of ClothSplitConfig with ClothSubType 2 and ID 5. The first unknown piece is refused, so
  // later ones are not looked at.
  void CheckDesign(const Yaml& pieces) {
    for (const std::string& piece : engine::Split(pieces.As<std::string>(), ';')) {
      const bool known = std::ranges::any_of(catalogue_.Rows(), [&](const Row& row) {
        return row.table == "ClothSplitConfig" &&
               piece == row.values.Get<std::string>("ClothSubType", "") + "-" +
                            row.values.Get<std::string>("ID", "");
      });
      if (!known) pieces.Refuse("there is no piece \"" + piece + "\" in ClothSplitConfig");
    }
  }

  // Follows the names that a piece's files are expected to have, starting with the type's enum
  // name, not its number. For ID 3 and the entry "A-2", the pictures are the type's name followed
  // by "_3_A_V" and "_3_A_M", and the template is "PaintBase_2". Without a second part it is
  // "PaintBase_1".
  void CheckPiece(const Yaml& row) {
    const std::string type = engine::EnumName(ClothSubType(row["ClothSubType"].As<int>()));
    const std::string piece = type + "_" + row["ID"].As<std::string>();
    Expect("template", piece + "_Entity", row);
    int page = 0;
    for (const std::string& entry : engine::Split(row["MaterialList"].As<std::string>(), ';')) {
      if (entry.empty()) continue;
      const auto parts = engine::Split(entry, '-');
      // One character is a suffix to the piece's own name; anything longer is the full name of a
      // picture, which pieces can share.
      const std::string picture = parts[0].size() <= 1 ? piece + "_" + parts[0] : parts[0];
      Expect("picture", picture + "_V", row);
      Expect("picture", picture + "_M", row);
      Expect("template", "PaintBase_" + (parts.size() > 1 ? parts[1] : "1"), row);
      // Each material is a page of flat painting, which shows her from the side of its placement:
      // the first the front, the others the back.
      Expect("placement", type + std::to_string(++page), row);
    }
  }

  Catalogue catalogue_;
  Faults& faults_;
};

using Models = std::map<Path, std::shared_ptr<const engine::Model>>;

// The map is keyed by file and not by stem, so a piece and a lace of the same name both survive
// the merge in CheckBones. One model that cannot be loaded ends the whole check of bones.
Models LoadModels(const Folders& folders, const std::string& folder) {
  Models models;
  for (const Path& file : ListFiles(folders.Assets() / "Models" / folder, ".glb")) {
    models[file] = engine::Model::Load(folder + "/" + file.stem().string());
    if (!models[file]) throw ContentError(file, "cannot be loaded");
  }
  return models;
}

void CheckBones(const Folders& folders, Faults& faults) {
  Models worn = LoadModels(folders, "pieces");
  worn.merge(LoadModels(folders, "laces"));
  for (const auto& [bodyFile, body] : LoadModels(folders, "characters")) {
    std::set<std::string> bones;
    // All nodes of the character count as bones, whether or not its own skin uses them.
    for (const engine::ModelNode& node : body->nodes) bones.insert(node.name);
    for (const auto& [file, model] : worn) {
      for (const engine::ModelNode& node : model->nodes) {
        for (int joint : node.joints) {
          // Joints are indices into the nodes of their own model, so only the names can be
          // compared between two models.
          const std::string& bone = model->nodes[joint].name;
          if (bones.contains(bone)) continue;
          faults.Add(
              fmt::format("{}: {} has no bone {}", file.string(), bodyFile.stem().string(), bone));
        }
      }
    }
  }
}

}  // namespace

void CheckReferences(const Folders& folders, Faults& faults) {
  // The catalogue is built under this guard too, and the bones have a separate one, so trouble
  // with the tables does not keep the models from being checked.
  faults.Guard([&] { Checker(folders, faults).CheckRows(); });
  faults.Guard([&] { CheckBones(folders, faults); });
}

}  // namespace baker
