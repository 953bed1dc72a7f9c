/*
 * Turns the number in a text field into a row of the requirement table and passes that row's ID to
 * RequireManager. The three buttons share Apply and differ only in the step they add to the typed
 * number.
 */
#include "debug/options/RequireGM.h"

#include "debug/Wiring.h"
#include "debug/panel/GMGUI.h"
#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "flow/require/RequireManager.h"

void RequireGM::OnCreate() {
  const engine::Node* root = GetNode();
  requireText = root->At<engine::InputField>("RequireFile");
  CountText = root->At<engine::Text>("Count");
  WhenClicked(root, "RequireBtn", {this, [this] { Apply(0); }});
  WhenClicked(root, "LastBtn", {this, [this] { Apply(-1); }});
  WhenClicked(root, "NextBtn", {this, [this] { Apply(1); }});
  WhenClicked(root, "ResetBtn", {this, &RequireGM::Reset});
}

void RequireGM::Update() {
  CountText->text = "1-" + std::to_string(SC::GetC<RequireManager>()->config.size());
}

void RequireGM::Apply(int step) {
  RequireManager& requirements = *SC::GetC<RequireManager>();
  const engine::Json& rows = requirements.config;
  const auto typed = engine::ParseInt(requireText->Value());
  // The test for an empty table has to precede the clamp, whose upper bound would otherwise be 0,
  // below its lower bound of 1.
  if (!typed || !rows.is_array() || rows.empty()) return;
  // With 10 rows, a typed 10 and step 1 make 11, which is held at 10; a typed 0 with step 0
  // becomes 1. Adding in 64 bits keeps the step from overflowing.
  const auto row = std::clamp<int64_t>(int64_t{*typed} + step, 1, std::ssize(rows));
  const std::string id = RowText(rows[row - 1], "ID");
  if (id.empty()) return;

  requireText->SetValue(std::to_string(row));
  requirements.SetRequireID(id);
  GMGUI::Ins->SetTip("Require {0} apply success!", {std::to_string(row)});
}

void RequireGM::Reset() {
  SC::GetC<RequireManager>()->SetRequireID(std::nullopt);
  GMGUI::Ins->SetTip("Reset Success!");
}
