/*
 * Bakes small sets of language files in a temporary folder and searches the reported faults, then
 * compares the project's own message keys with the places that use them. The fixture starts from
 * files without faults, each test spoils something, and one helper runs the bake and returns its
 * faults as text. The last test needs no fixture: it gathers keys from C++ sources, baked
 * templates and tables into one set and subtracts that set and the written keys from each other.
 * It reads baked assets, so these must be built before it runs.
 */
#include "baker/data/Messages.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Components.h"
#include "baker/data/Catalogue.h"
#include "baker/data/Templates.h"
#include "core/types/Language.h"
#include "engine/base/PackFormat.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "support/Paths.h"

namespace baker {
namespace {

using Keys = std::set<std::string>;
using testing::HasSubstr;
using testing::IsEmpty;

class MessageBake : public testing::Test {
 protected:
  // Each member of Language gets the same two messages, so a fault in a test comes from what that
  // test changes. A language added to the enumeration is covered without an edit here.
  MessageBake() {
    for (const auto& language : engine::EnumMembers<Language>()) {
      root.Write(fmt::format("content/languages/{}/Home.yaml", language.name),
                 "Day: Day {0}\nHello: Hi");
    }
  }

  // Takes a plain function pointer so that BakeMessages and BakeTemplates can share it. Faults
  // starts empty on each call, while the files under root stay as the test last wrote them.
  std::string FaultsOf(void (*bake)(const Folders&, Faults&)) {
    Faults faults;
    bake({root / "content", root / "build"}, faults);
    return faults.Lines();
  }

  TempFolder root;
};

TEST_F(MessageBake, ALanguageThatDiffersFromEnglishIsRefused) {
  // A null fault means that the text must bake without any. That first case shows what a
  // translation may change: the order of the keys, the place of {0}, and a doubled brace, which is
  // literal text, so {{1}} does not count as a placeholder that English lacks. Where a line is
  // expected it is that of the key: Bye is the third line, hence :3.
  const std::pair<const char*, const char*> cases[] = {
      {"Hello: Tag {{1}}\nDay: \"{0}. Tag\"", nullptr},
      {"Day: Tag {0}", "German/Home.yaml: the message Hello is missing"},
      {"Day: Tag {0}\nHello: Hi\nBye: Ade", "German/Home.yaml:3: English has no message Bye"},
      {"Day: Tag\nHello: Hi", "German/Home.yaml:1: the placeholders differ"},
      {"Day: Tag {0}\nHello: Hi {1}", "German/Home.yaml:2: the placeholders differ"},
      {"Day: Tag {0\nHello: Hi", "German/Home.yaml:1: a brace that is no placeholder"},
      {"Day: Tag {0}\nHello:", "the message Hello is empty"}};
  for (const auto& [text, fault] : cases) {
    root.Write("content/languages/German/Home.yaml", text);
    if (fault) {
      EXPECT_THAT(FaultsOf(BakeMessages), HasSubstr(fault));
    } else {
      EXPECT_EQ(FaultsOf(BakeMessages), "");
    }
  }
}

TEST_F(MessageBake, AMisplacedFileOrFolderIsRefused) {
  const Path languages = root / "content/languages";
  // The keys themselves stay right here; they merely sit in a file of another name than in the
  // other languages.
  rename(languages / "French/Home.yaml", languages / "French/Shop.yaml");
  // One rename gives two faults, an unknown folder Corean and a Korean without messages. All three
  // expectations read the same run, so the bake has to go on after its first fault.
  rename(languages / "Korean", languages / "Corean");
  const std::string faults = FaultsOf(BakeMessages);
  EXPECT_THAT(faults, HasSubstr("French/Shop.yaml:1: Day belongs in Home.yaml"));
  EXPECT_THAT(faults, HasSubstr("Corean: the enumeration Language has no such member"));
  EXPECT_THAT(faults, HasSubstr("Korean/Home.yaml: the message Day is missing"));
}

TEST_F(MessageBake, ATemplateThatNamesAnUnknownMessageIsRefused) {
  RegisterAllComponents();
  engine::Scene scene;
  // Hello is among the fixture's messages and Bye is not. The textID of Out stands on the third
  // line, which the expected fault names.
  root.Write("content/screens/Door.yaml",
             "children:\n  In: {MyText: {textID: Hello}}\n  Out: {MyText: {textID: Bye}}");
  EXPECT_THAT(FaultsOf(BakeTemplates),
              testing::EndsWith("Door.yaml:3: there is no message \"Bye\""));
  EXPECT_THAT(FaultsOf(BakeTemplates), testing::Not(HasSubstr("Hello")));
}

/// Adds each quoted text that comes straight after `lead`.
void AddQuotedAfter(std::string_view lead, std::string_view text, Keys& keys) {
  // Each pass cuts the text behind the lead it found, including blanks and line breaks, so the
  // next search starts further on and a call whose argument is wrapped onto the next line still
  // counts.
  for (size_t at; (at = text.find(lead)) != text.npos;) {
    text.remove_prefix(text.find_first_not_of(" \n", at + lead.size()));
    // For GetMessage("Day") the text now starts at the opening quote and the closing one is at 4,
    // so substr(1, 3) gives Day. An argument that starts with anything but a quote, such as a
    // variable, adds nothing.
    if (text.starts_with('"')) keys.emplace(text.substr(1, text.find('"', 1) - 1));
  }
}

void AddKeysOfCode(Keys& keys) {
  for (const Path& file : ListFiles(SourceFolder() / "src", ".cpp")) {
    const std::string code = ReadText(file);
    // The opening bracket belongs to the lead: without it GetMessage would also match the longer
    // names. The two blanks before Tip keep out names that merely end in Tip.
    for (const char* call : {"GetMessage(", "GetMessageWithDefault(", "GetMessageWithLanguage(",
                             "TipManager>()->Tip(", "  Tip(", "textID ="}) {
      AddQuotedAfter(call, code, keys);
    }
  }
  // Those that no call spells out: the kinds of piece, the shop's tabs, the player's rank entry.
  keys.insert({"Bra", "BraB", "Briefs", "Pants", "Skirt", "Jumpsuits", "Gilet"});
  // These become Cloth_Shop, Color_Shop and so on. A name listed here counts as used, so it fails
  // the last test if it has no message; a written key that no source names fails it the other way
  // round.
  for (const char* family : {"Cloth", "Color", "Image", "ReplaceImage", "Particle", "Buff"}) {
    keys.insert(std::string(family) + "_Shop");
  }
  keys.insert("YOUR");
}

void AddKeysOfTemplates(Keys& keys) {
  const char* field = "\"textID\":";
  for (const Path& file : ListFiles(BakedAssets() / "sources", engine::kPackExtension)) {
    const engine::ZipEntries entries = engine::DecodeZip(ReadText(file)).value();
    // All entries of a pack are searched, whatever their names, as plain text and without parsing
    // the JSON.
    for (const auto& [name, json] : entries) AddQuotedAfter(field, json, keys);
  }
  // The main scene lies outside the packs as a file of its own, so the loop above does not reach
  // it.
  AddQuotedAfter(field, ReadText(BakedAssets() / "Resources/Scenes/Main.json"), keys);
}

void AddKeysOfTables(const Folders& folders, Keys& keys) {
  const Catalogue catalogue(folders);
  for (const Row& row : catalogue.Rows()) {
    for (const char* column : {"UIName", "Text", "Des"}) {
      // A row without the column adds an empty key, which the test erases before it compares.
      keys.insert(row.values.Get<std::string>(column, ""));
    }
  }
}

Keys Without(const Keys& keys, const Keys& others) {
  Keys rest;
  // set_difference needs both ranges sorted alike, which std::set ensures. {A, B} without {B, C}
  // leaves {A}.
  std::ranges::set_difference(keys, others, std::inserter(rest, rest.end()));
  return rest;
}

TEST(Messages, EveryKeyInUseExistsAndEveryMessageIsUsed) {
  // Folders takes the build folder, which holds the assets folder, hence the parent path.
  const Folders folders{SourceFolder() / "content", BakedAssets().parent_path()};
  Keys used;
  AddKeysOfCode(used);
  AddKeysOfTemplates(used);
  AddKeysOfTables(folders, used);
  // Missing table cells have left an empty key here; it names no message and would fail the first
  // check.
  used.erase("");
  const Keys written = MessageKeys(folders);
  // The two differences catch opposite mistakes: a key in use that nobody wrote, and a message
  // that outlived its last use. The matcher prints the keys left over.
  EXPECT_THAT(Without(used, written), IsEmpty()) << "these have no message";
  EXPECT_THAT(Without(written, used), IsEmpty()) << "nothing names these";
}

}  // namespace
}  // namespace baker
