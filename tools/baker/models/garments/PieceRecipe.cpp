/*
 * Reads a garment's YAML file into a PieceRecipe. LoadPieceRecipe hands each entry under `parts`
 * to ReadPart, which builds a shell or a drape and then gathers the drawings of both sides.
 * Lengths of forms and bindings are written in millimetres and become metres as they are read.
 * Maps are checked for unknown keys before their values are used, and malformed values end in
 * Refuse on the node concerned.
 */
#include "baker/models/garments/PieceRecipe.h"

#include "baker/common/Yaml.h"

namespace baker::garments {
namespace {

/// Tops lie closer to the skin than skirts do, so that any top tucks into any skirt.
constexpr float kShellEase = 5.5f;
constexpr float kDrapeEase = 10;

// The fallback is in millimetres too, as the factor applies to whichever value comes back:
// kDrapeEase, 10, gives 0.01 m.
float ReadLength(const Yaml& map, const std::string& key, float fallback = 0) {
  return map.Get(key, fallback) * kMillimetre;
}

/// One number, or rows of a coordinate and up to three lengths.
Profile ReadProfile(const Yaml& value, float coordinateUnit = kMillimetre) {
  // A bare number becomes a single key at 0, which Profile::At holds for every coordinate.
  if (!value.IsList()) return Profile({{0, vec3(value.As<float>() * kMillimetre)}});
  std::vector<Profile::Key> keys;
  for (const Yaml& row : value.Items()) {
    const std::vector<Yaml> numbers = row.Items();
    if (numbers.size() < 2 || numbers.size() > 4) row.Refuse("a row has two to four numbers");
    Profile::Key key{numbers[0].As<float>() * coordinateUnit};
    // Lengths left out of a row stay zero.
    for (size_t i = 1; i < numbers.size(); ++i)
      key.values[int(i) - 1] = numbers[i].As<float>() * kMillimetre;
    // Profile divides by the distance between neighbouring keys, which must not be zero.
    for (const Profile::Key& earlier : keys)
      if (earlier.at == key.at) row.Refuse("two rows begin with the same number");
    keys.push_back(key);
  }
  return Profile(std::move(keys));
}

Profile ReadOptionalProfile(const Yaml& map, const std::string& key) {
  return map.Has(key) ? ReadProfile(map[key]) : Profile();
}

ShellRecipe ReadShell(const Yaml& shell) {
  shell.AllowOnly({"ease", "torso", "legs", "sleeves", "oneSleeve", "gathers"});
  return {.ease = shell.Has("ease") ? ReadProfile(shell["ease"])
                                    : Profile({{0, vec3(kShellEase * kMillimetre)}}),
          .torso = ReadOptionalProfile(shell, "torso"),
          .legs = ReadOptionalProfile(shell, "legs"),
          .sleeves = ReadOptionalProfile(shell, "sleeves"),
          .oneSleeve = shell.Get("oneSleeve", false),
          .gathers = shell.Get("gathers", 0.f)};
}

DrapeRecipe ReadDrape(const Yaml& drape) {
  drape.AllowOnly({"top", "ease", "hem", "flare", "folds", "pleated", "scallop"});
  // The hem's coordinate is an angle, so it keeps its degrees with a unit of 1, while the heights
  // beside it are still converted from millimetres.
  return {.top = drape["top"].As<float>() * kMillimetre,
          .ease = ReadLength(drape, "ease", kDrapeEase),
          .hem = ReadProfile(drape["hem"], 1),
          .flare = ReadOptionalProfile(drape, "flare"),
          .folds = drape.Get("folds", 0),
          .pleated = drape.Get("pleated", false),
          .scallop = ReadLength(drape, "scallop")};
}

void AddDrawings(const Yaml& drawings, SideRecipe& side) {
  drawings.AllowOnly({"outline", "seams", "stitches", "flaps", "ribbons", "buttons"});
  const std::pair<const char*, std::vector<Polyline>*> kinds[] = {
      {"outline", &side.outline}, {"seams", &side.seams},     {"stitches", &side.stitches},
      {"flaps", &side.flaps},     {"ribbons", &side.ribbons}, {"buttons", &side.buttons}};
  for (const auto& [key, strokes] : kinds) {
    if (!drawings.Has(key)) continue;
    const auto drawing = ParseDrawing(drawings[key].As<std::string>());
    if (!drawing) drawings[key].Refuse("is not a path of M, L, Q and C commands");
    // Appends, as a side may already hold strokes from `both`.
    strokes->insert(strokes->end(), drawing->begin(), drawing->end());
  }
}

PartRecipe ReadPart(const Yaml& entry) {
  entry.AllowOnly({"shell", "drape", "binding", "front", "back", "both"});
  // Equal answers mean that the entry has both keys or neither.
  if (entry.Has("shell") == entry.Has("drape")) entry.Refuse("a part is either a shell or a drape");
  PartRecipe part{.binding = ReadLength(entry, "binding")};
  if (entry.Has("shell"))
    part.form = ReadShell(entry["shell"]);
  else
    part.form = ReadDrape(entry["drape"]);
  for (size_t side = 0; side < kSideCount; ++side) {
    for (const char* key : {"both", side == 0 ? "front" : "back"})
      if (entry.Has(key)) AddDrawings(entry[key], part.sides[side]);
    // Checked once both maps are in, so an outline under `both` serves the two sides. A drape may
    // go without.
    if (entry.Has("shell") && part.sides[side].outline.empty())
      entry.Refuse("a shell needs an outline in front and at the back");
  }
  return part;
}

}  // namespace

PieceRecipe LoadPieceRecipe(const std::filesystem::path& file) {
  const Yaml root = Yaml::Load(file);
  root.AllowOnly({"colour", "parts"});
  PieceRecipe recipe{file.stem(), vec3(root["colour"].As<engine::Color>().ToVec4())};
  for (const Yaml& entry : root["parts"].Items()) recipe.parts.push_back(ReadPart(entry));
  if (recipe.parts.empty()) root.Refuse("a piece needs a part");
  return recipe;
}

}  // namespace baker::garments
