/*
 * Wires a bar of buttons to the managers as it starts. The level text follows RoleData through a
 * binding, and the check mark follows GameSetting through SetPaintOnModel. The requirement field
 * holds an ID from the table, unlike the row number that RequireGM takes; stepping finds that ID's
 * row and applies its neighbour.
 */
#include "debug/overlays/LevelSetting.h"

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "debug/EndLevel.h"
#include "debug/Wiring.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "flow/levels/LevelManager.h"
#include "flow/require/RequireManager.h"
#include "gallery/background/MapBG.h"

namespace {

constexpr int kGoldGift = 100000;

void GiveGold() { SC::GetC<RoleData>()->AddGold(kGoldGift); }

void NextBackground() {
  // The stage background may be absent, and then the button does nothing.
  if (MapBG::Ins) MapBG::Ins->ChangeBG();
}

}  // namespace

void LevelSetting::OnStart() {
  const engine::Node* root = GetNode();
  WhenClicked(root, "Add", [] { SC::GetC<LevelManager>()->AddLevel(1); });
  WhenClicked(root, "Sub", [] { SC::GetC<LevelManager>()->AddLevel(-1); });
  LevelText = root->At<engine::Text>("Text");
  // LevelText has to be found before this, because the first call of ShowLevel writes to it.
  SC::GetC<RoleData>()->Bind("Level", {this, &LevelSetting::ShowLevel}, /*firstCall=*/true);

  In3dCheckNode = root->At("In3D/Check/Checkmark");
  In3dCheckNode->SetActive(GameSetting::Ins()->PaintOnModel);
  // The setting is read at the click, so the button flips its current value even if it was changed
  // elsewhere since the wiring.
  WhenClicked(root, "In3D/Check",
              {this, [this] { SetPaintOnModel(!GameSetting::Ins()->PaintOnModel); }});

  WhenClicked(root, "BG", &NextBackground);
  WhenClicked(root, "GoldBtn", &GiveGold);
  WhenClicked(root, "GameOverBtn", [] { EndLevel(); });
  WireRequirements();
}

void LevelSetting::WireRequirements() {
  const engine::Node* root = GetNode();
  requireText = root->At<engine::InputField>("RequireFile");
  const auto apply = [this] { SC::GetC<RequireManager>()->SetRequireID(requireText->Value()); };
  WhenClicked(root, "RequireBtn", {this, apply});
  WhenClicked(root, "LastBtn", {this, [this] { StepRequirement(-1); }});
  WhenClicked(root, "NextBtn", {this, [this] { StepRequirement(1); }});
}

void LevelSetting::Update() {
  // HandleDebugKeys answers the same key with NoMoney, so where both run, one press does both.
  if (engine::Input::Get().KeyDown(engine::Key::M)) GiveGold();
}

void LevelSetting::ShowLevel() {
  LevelText->text = SC::GetC<LevelManager>()->GetNowLevelS(ModeType::Demo);
}

void LevelSetting::SetPaintOnModel(bool on) {
  // The setting and its mark change together here; a change made directly to the setting leaves
  // the mark behind.
  GameSetting::Ins()->PaintOnModel = on;
  In3dCheckNode->SetActive(on);
}

void LevelSetting::StepRequirement(int step) {
  RequireManager& requirements = *SC::GetC<RequireManager>();
  const engine::Json& rows = requirements.config;
  if (requireText->Value().empty() || !rows.is_array()) return;
  std::string candidate;
  for (int row = 0; row < std::ssize(rows); ++row) {
    // Checked before the neighbour is read, so the index stays inside the table. With rows A, B, C
    // and step 1, B leads to C, while C has no neighbour and leaves everything as it was. If an ID
    // occurs twice, the last occurrence with a neighbour decides.
    const bool hasNeighbour = row + step >= 0 && row + step < std::ssize(rows);
    if (hasNeighbour && RowText(rows[row], "ID") == requireText->Value()) {
      candidate = RowText(rows[row + step], "ID");
    }
  }
  if (candidate.empty()) return;
  requireText->SetValue(candidate);
  requirements.SetRequireID(candidate);
}
