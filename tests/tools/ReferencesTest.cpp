/*
 * Checks that names in tables lead to something that exists, be it a row, message, template,
 * picture, placement, piece or bone. Each test writes content and assets into a temporary folder,
 * runs CheckReferences over it and searches the faults. The second test borrows baked models and
 * resources, so the project's assets must be built first.
 */
#include "baker/data/References.h"

#include <gmock/gmock.h>

#include "engine/assets/AssetFolder.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "support/Paths.h"

namespace baker {
namespace {

using testing::HasSubstr;

class References : public testing::Test {
 protected:
  std::string FaultsFound() {
    // Points the engine at this test's own assets before the check, since the asset folder is set
    // globally and not passed along.
    engine::SetAssetFolder(folders.Assets());
    Faults faults;
    CheckReferences(folders, faults);
    return faults.Lines();
  }

  TempFolder root;
  // Built from root, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  const Folders folders{root / "content", root / "build"};
  engine::Scene scene;
};

TEST_F(References, ARowThatNamesSomethingMissingIsRefusedWithItsLine) {
  // Rows 1 and 2 exist, so a BuffIDList of 1-2 passes and 1-3 fails on row 3 alone.
  root.Write("content/tables/LaceConfig.yaml", "all: [{ID: 1}, {ID: 2}]");
  root.Write("content/settings/GameSetting.yaml",
             "LevelTransList:\n"
             "  - {ID: '1', TransList: [{State: Skirt1}, {State: Skirt2}]}\n"
             "  - {ID: '2', TransList: [{State: Skirt1}]}");
  // A null fault marks the case that must pass; it also shows that the text Null in DefaultID is
  // not looked up as a row.
  const std::pair<const char*, const char*> cases[] = {
      {"{BuffIDList: 1-2, DefaultID: \"Null\"}", nullptr},
      {"{BuffIDList: 1-3}", "there is no LaceConfig/all row \"3\""},
      {"{ItemGroupType: 12, ItemID: 1}", "there is no BrushConfig/all row \"1\""},
      {"{PriceID: Dear}", "there is no PriceConfig/all row \"Dear\""},
      {"{UIName: Hat}", "there is no message \"Hat\""},
      {"{PrefabName: Hat}", "there is no template \"Hat\""},
      {"{ID: 3, ClothSubType: 15, MaterialList: a}", "there is no picture \"Skirt_3_a_M\""},
      // The second list has no placement for its second page, the back: she would face front.
      {"{ID: 3, ClothSubType: 15, MaterialList: a;b}", "there is no placement \"Skirt2\""},
      {"{ClothList: 15-3}", "there is no piece \"15-3\""},
      {"{NeedCloth: 0}", "a day needs at least 1"}};
  for (const auto& [row, fault] : cases) {
    // Each case overwrites the same file and puts its row on the second line, hence Some.yaml:2
    // below.
    root.Write("content/tables/Some.yaml", std::string("all:\n  - ") + row);
    if (fault) {
      EXPECT_THAT(FaultsFound(), HasSubstr(std::string("Some.yaml:2: ") + fault));
    } else {
      EXPECT_EQ(FaultsFound(), "");
    }
  }
}

TEST_F(References, APieceWithABoneThatABodyLacksIsRefused) {
  const auto baked = [](const char* model) { return ReadText(BakedAssets() / "Models" / model); };
  std::filesystem::create_directories(folders.Assets());
  // The link needs its parent folder, so the assets folder is created first.
  std::filesystem::create_directory_symlink(BakedAssets() / "Resources",
                                            folders.Assets() / "Resources");
  root.Write("build/assets/Models/characters/Doll.glb", baked("characters/Player_1.glb"));
  // The new bone name is as long as the old one. A GLB file stores the lengths of its chunks, so a
  // longer or shorter name would break the file before its bones could be compared.
  root.Write("build/assets/Models/pieces/Cape.glb",
             engine::ReplaceAll(baked("pieces/Bra_0.glb"), "\"Chest\"", "\"Wings\""));
  EXPECT_THAT(FaultsFound(), HasSubstr("Cape.glb: Doll has no bone Wings"));
}

}  // namespace
}  // namespace baker
