/*
 * Bakes one small table at a time and checks which cells are refused where the game reads a whole
 * number. The first test pins the wording and place of the faults; the second compares the bake's
 * verdict on a cell with what RowInt returns from the baked JSON. Both go through one helper that
 * replaces the content folder, so a case sees its own table alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "baker/data/Tables.h"
#include "core/config/Table.h"
#include "engine/base/Files.h"
#include "support/Paths.h"

namespace baker {
namespace {

using testing::HasSubstr;

class TableBake : public testing::Test {
 protected:
  std::string FaultsOf(const std::string& file, const std::string& yaml) {
    // The cases use different files; one left from an earlier case would be baked again and add
    // its faults. The build folder is kept.
    std::filesystem::remove_all(root / "content");
    root.Write("content/tables/" + file, yaml);
    Faults faults;
    BakeTables(folders, faults);
    return faults.Lines();
  }

  TempFolder root;
  const Folders folders{root / "content", root / "build"};
};

TEST_F(TableBake, WhatDoesNotReadAsAWholeNumberInAColumnReadAsOneIsRefusedWithFileRowAndColumn) {
  const struct {
    const char* file;
    const char* yaml;
    const char* fault;
  } cases[] = {
      {"PaintConfig.yaml", "all:\n  - {ID: \"1\", Radius: 4}\n  - {ID: \"1\", Radius: 6.2}\n",
       "PaintConfig.yaml:3: row \"1\", column \"Radius\": 6.2 has a fraction"},
      {"PaintConfig.yaml", "all:\n  - ID: \"2\"\n    Spacing: 8\n    StepSubType: 10.5\n",
       "PaintConfig.yaml:2: row \"2\", column \"StepSubType\": 10.5 has a fraction"},
      {"LevelConfig.yaml", "Normal:\n  - {ID: \"3\", BaseGold: 1e-1}\n",
       "LevelConfig.yaml:2: row \"3\", column \"BaseGold\": 1e-1 has a fraction"},
      {"ModeConfig/PubConfig.yaml", "StepGroupID: \"1\"\nModeUnlockStar: 6.5\n",
       "PubConfig.yaml:2: key \"ModeUnlockStar\": 6.5 has a fraction"},
      {"PaintConfig.yaml", "all:\n  - {ID: \"4\", Radius: \"4.4\"}\n",
       "PaintConfig.yaml:2: row \"4\", column \"Radius\": \"4.4\" is text that does not read as a "
       "whole number"},
      {"LaceConfig.yaml", "all:\n  - {ID: \"5\", StepSubType: true}\n",
       "LaceConfig.yaml:2: row \"5\", column \"StepSubType\": true is not a number, but it is read "
       "as a whole number"},
      {"ModeConfig/PubConfig.yaml", "ModeUnlockDay: \"3\"\n",
       "PubConfig.yaml:1: key \"ModeUnlockDay\": \"3\" is text, but it is read as a whole number"},
      {"PaintConfig.yaml", "all: [{ID: \"1\", Radius: 15.0, Spacing: 6.5, StepSubType: 1e1}]",
       nullptr},
      {"PaintConfig.yaml", "all: [{ID: \"1\", Radius: \"15\", Spacing: \"6.5\"}]", nullptr},
      {"ClothConfig.yaml", "all: [{ID: \"1\", Radius: 4.4}]", nullptr},
      {"ModeConfigs.yaml", "ModeUnlockStar: 6.5", nullptr}};
  for (const auto& [file, yaml, fault] : cases) {
    SCOPED_TRACE(yaml);
    if (fault) {
      EXPECT_THAT(FaultsOf(file, yaml), HasSubstr(fault));
    } else {
      EXPECT_EQ(FaultsOf(file, yaml), "");
    }
  }
}

TEST_F(TableBake, ACellBakesExactlyWhenTheGameReadsTheWholeNumberInIt) {
  // What the game reads from each cell, with -1 standing for its fallback; nothing for a cell that
  // is refused, of which the game would read the fallback too.
  const struct {
    // The cell is pasted as YAML, so quotes matter: bare 15.0 is a number and reads as 15, while
    // "15.0" is text and is refused. Text may have blanks around it or a sign. A bare ~ is null,
    // which bakes and gives the fallback; its -1 therefore differs from an empty value, which
    // demands a fault. 99999999999 does not fit a 32-bit int.
    const char* cell;
    std::optional<int> read;
  } cases[] = {
      {"15", 15},       {"15.0", 15},      {"1e1", 10},
      {R"("15")", 15},  {R"(" 15 ")", 15}, {R"("+15")", 15},
      {R"("-3")", -3},  {"015", 15},       {"~", -1},
      {R"("4.4")", {}}, {R"("15.0")", {}}, {R"("1e1")", {}},
      {R"("")", {}},    {R"(" ")", {}},    {R"("15 px")", {}},
      {"abc", {}},      {".5", {}},        {R"("99999999999")", {}},
      {"true", {}},     {"[1, 2]", {}},    {"{a: 1}", {}},
  };
  for (const auto& [cell, read] : cases) {
    SCOPED_TRACE(cell);
    const std::string faults =
        FaultsOf("PaintConfig.yaml", fmt::format("all: [{{ID: \"1\", Radius: {}}}]", cell));
    EXPECT_EQ(faults.empty(), read.has_value()) << faults;
    const auto baked =
        engine::Json::parse(engine::ReadFile(folders.Assets() / "Config/PaintConfig.json").value());
    // A refused cell has no expected value, so value_or turns it into the fallback of -1. Should
    // the game learn to read such a cell, this line fails and shows that the bake is too strict.
    EXPECT_EQ(RowInt(baked["all"][0], {"PaintConfig", "Radius"}, -1), read.value_or(-1));
  }
}

}  // namespace
}  // namespace baker
