/*
 * Checks that the messages of each language can be drawn with its fonts and fit the labels that
 * show them. The room test first gathers pairs of a label and a message key from the laid-out
 * screens, then switches through the languages and measures those same pairs. Boot comes first in
 * both tests, because the language switch goes through the running game's LanguageManager.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/language/LanguageManager.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/text/TextShaping.h"
#include "support/GameFixture.h"
#include "support/MessageTable.h"
#include "ui/widgets/MyText.h"

using engine::Node;

namespace {

const engine::Vec2 kCanvas(720, 1280);

/// Where code puts one of several messages: the end of the text's path, and how their keys begin.
const std::map<std::string, std::vector<std::string>> kChangingTexts = {
    {"Kind/Nothing/Text", {"TalkRequire"}},
    {"Wish/Nothing/Text", {"TalkRequire"}},
    {"StartBtn/R/Nothing/Text", {"TalkTake"}},
    {"CancelBtn/R/Nothing/Text", {"TalkSkip"}},
    {"RandomRequire/Enter/Text", {"TalkTake"}},
    {"RandomRequire/Cancle/Text", {"TalkSkip"}},
    {"ClothNode/Text", {"TalkPub", "TalkBeach", "TalkBusiness", "TalkHome"}},
    {"/Btn/NoChoose/Text", {"Bra", "Briefs", "Pants", "Skirt", "Jumpsuits", "Gilet"}},
    {"Content/Item/Name", {"MapName_"}},
    {"TipText(Clone)/Item/Text", {"NoAD_Tip", "ToUnlockCloset", "LaceCant"}}};

class Translations : public GameFixture {
 protected:
  /// The texts of every screen and of the tips, on an inactive canvas of the smallest size.
  std::vector<engine::Text*> LayOutAllScreens() {
    Node* canvas = Node::Create("Proofs");
    // Switched off before anything is added, so no screen becomes active in the scene. The search
    // at the end therefore has to include inactive nodes.
    canvas->SetActive(false);
    canvas->AddRect()->SetSize(kCanvas);
    const auto prefabs = BakedAssets() / "sources/prefab";
    std::vector<std::filesystem::path> packs{std::filesystem::directory_iterator(prefabs / "gui"),
                                             std::filesystem::directory_iterator()};
    // The tip's template lies outside the gui folder and has to be added by name.
    packs.push_back(prefabs / "element/tiptext.pack");
    for (const auto& pack : packs) {
      // The first entry of a pack is read as its template, so a pack must hold at least one.
      const auto entries = engine::DecodeZip(engine::ReadFile(pack).value()).value();
      engine::Template(engine::Json::parse(entries.begin()->second)).Instantiate(canvas);
    }
    return canvas->GetAllInChildren<engine::Text>(engine::Search::All);
  }

  /// Runs `check` with the fonts and the messages of each language.
  void InEveryLanguage(const auto& check) {
    for (const auto& language : engine::EnumMembers<Language>()) {
      SCOPED_TRACE(language.name);
      // Comes before the check, which would otherwise measure the new messages in the previous
      // language's fonts.
      Get<LanguageManager>()->ChangeLanguage(language.value);
      check(ReadMessageTable(language.value));
    }
  }
};

void ExpectFit(engine::Text& label, const std::string& message) {
  label.text = message;
  // A label may shrink its text to fit, but not below the legible size. A larger minimum of its
  // own is kept.
  label.minSize = std::max(label.minSize, kLegibleSize);
  EXPECT_FALSE(label.Overflows()) << label.GetNode()->Path() << " has no room for " << message;
}

TEST_F(Translations, EveryMessageHasItsGlyphs) {
  Boot();
  InEveryLanguage([](const auto& messages) {
    for (const auto& [key, text] : messages) EXPECT_EQ(engine::ShapeText(text).missing, "") << key;
  });
}

// A tour meets only some of a screen's states, and only the lines that chance brings.
TEST_F(Translations, EveryLabelHasRoomForEachOfItsMessages) {
  Boot();
  // Keys are stored instead of messages, so one list of pairs serves every language.
  std::vector<std::pair<engine::Text*, std::string>> uses;
  std::set<std::string> placesFound;
  const auto english = ReadMessageTable(Language::English);
  for (engine::Text* text : LayOutAllScreens()) {
    // A box that follows its text is taken at its widest.
    if (const auto* fitter = text->GetNode()->Get<engine::SizeFitter>()) {
      engine::RectTransform* box = text->GetNode()->GetRect();
      // A maximum of 900 is cut to the canvas width of 720, while one of 500 stays 500.
      box->SetSize({std::min(fitter->maxWidth, kCanvas.x), box->Size().y});
    }
    const auto* label = dynamic_cast<MyText*>(text);
    if (label && !label->textID.empty()) uses.emplace_back(text, label->textID);
    for (const auto& [place, prefixes] : kChangingTexts) {
      // Places match the end of the path. The slash that begins /Btn/NoChoose/Text demands a node
      // named exactly Btn and keeps out one such as StartBtn.
      if (!text->GetNode()->Path().ends_with(place)) continue;
      placesFound.insert(place);
      for (const auto& [key, message] : english) {
        const auto begins = [&](const std::string& prefix) { return key.starts_with(prefix); };
        if (std::ranges::any_of(prefixes, begins)) uses.emplace_back(text, key);
      }
    }
  }
  // Without this, a renamed node would make its row match nothing and its messages would silently
  // go unmeasured.
  for (const auto& [place, prefixes] : kChangingTexts)
    EXPECT_TRUE(placesFound.contains(place)) << place;

  InEveryLanguage([&](const auto& messages) {
    // The keys come from the English table, and at() throws if another language lacks one.
    for (const auto& [label, key] : uses) ExpectFit(*label, messages.at(key));
  });
}

}  // namespace
