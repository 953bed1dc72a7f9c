/*
 * Runs the developers' panel. OnCreate finds the pages and wires their controls, most of which
 * write through RoleData or a manager and report in the tip line. Bindings on the level and the
 * gold bring changes back into the fields. Opening, closing and paging work only by scale, so the
 * panel's own scale serves as its open flag. Update drives the pointer marker and the debug keys,
 * and LateUpdate looks after the screen's place among its siblings.
 */
#include "debug/panel/GMGUI.h"

#include "core/helpers/TextHelper.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "debug/EndLevel.h"
#include "debug/Wiring.h"
#include "debug/editors/ClothChangeGM.h"
#include "debug/hide/GuiHide.h"
#include "debug/panel/DebugKeys.h"
#include "dressup/garment/ClothManager.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/publisher/Publisher.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "flow/levels/LevelManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Node;
using engine::Vec3;

namespace {

constexpr char kRoleGroup[] = "RoleGroup";

void UnlockAllModes(bool unlock) {
  for (const auto& [mode, name] : engine::EnumMembers<ModeType>()) {
    // These two members keep their state; the rest of the enum is covered, so a mode added later
    // is included without a change here.
    if (mode == ModeType::NowMode || mode == ModeType::Color) continue;
    SC::GetC<RoleManager>()->SetModeUnlock(mode, unlock);
  }
}

void TintNewGarments(bool green) {
  // Switching off writes white, not the colour that was held before.
  SC::GetC<ClothManager>()->ClothColor =
      green ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
}

}  // namespace

void GMGUI::OnCreate() {
  GmPanel = GetNode()->At("GmPanel");
  // The pages and the tip text come before the wiring, which looks its controls up under Info1 and
  // whose callbacks write tips.
  Info1 = GmPanel->At("Info1");
  Info2 = GmPanel->At("Info2");
  Info3 = GmPanel->At("Info3");
  Info4 = GmPanel->At("Info4");
  TipText = Info1->At<engine::Text>("Tip/Text");
  WirePages();
  WireValues();
  WireSwitches();
  WireRoleGroup();
  WhenClicked(Info1, "GameOverBtn", {this, &GMGUI::GameOver});
  WhenClicked(Info1, "ClearPlayerData", {this, &GMGUI::ClearPlayerData});
  WhenClicked(Info1, "Pr", [] { engine::Publisher::Get().ShowPrivacySettings(); });
}

void GMGUI::WirePages() {
  WhenClicked(GetNode(), "GmShowBtn", {this, &GMGUI::TogglePanel});
  WhenClicked(Info1, "HideUIBtn", {this, &GMGUI::OpenHidePage});
  WhenClicked(Info1, "PlayerBtn", {this, &GMGUI::OpenPlayerPage});
  WhenClicked(Info1, "BGBtn", {this, [this] { ShowPage(Info4); }});
  WhenClicked(Info1, "PosingBtn", {this, &GMGUI::OpenPosing});
}

void GMGUI::WireValues() {
  LevelField = Info1->At<engine::InputField>("Level/Field");
  NowLevelText = Info1->At<engine::Text>("Level/NowLevel/Text");
  GoldField = Info1->At<engine::InputField>("Gold/Field");
  WhenClicked(Info1, "Level/OK", {this, &GMGUI::SetLevel});
  WhenClicked(Info1, "Gold/OK", {this, &GMGUI::SetGold});
  // Both fields and the level text have to be found by now, since the first calls fill them.
  SC::GetC<RoleData>()->Bind("Level", {this, &GMGUI::ShowLevel}, /*firstCall=*/true);
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::Gold, {this, &GMGUI::ShowGold}, /*firstCall=*/true);
}

void GMGUI::WireSwitches() {
  Hand = HandMarker(GetNode()->Find("Hand"));
  HandToggle = WhenSwitched(Info1, "Hand/HandToggle", {this, [this](bool on) { Hand.Show(on); }});
  // Brings the marker into line with the toggle's initial state, without waiting for a switch.
  Hand.Show(HandToggle->IsOn());
  GMIcon = GetNode()->At("GmShow");
  // Inverted: the toggle being on hides the icon.
  WhenSwitched(Info1, "GmIcon", {this, [this](bool hide) { GMIcon->SetActive(!hide); }});
  WhenSwitched(Info1, "Mode/ModeAll", &UnlockAllModes);
  WhenSwitched(Info1, "GreenCloth", &TintNewGarments);
  // The names form a pattern: the toggle "RecordingToggle" on Info1 switches this screen's child
  // "Recording". A new overlay needs both nodes named this way.
  for (const std::string name : {"Recording", "LevelBar"}) {
    WhenSwitched(Info1, name + "Toggle", {GetNode()->At(name), &Node::SetActive});
  }
}

void GMGUI::WireRoleGroup() {
  Dropdown = Info1->At<engine::Dropdown>("RoleGroup/Dropdown");
  const auto save = [this](int index) {
    // The option itself is saved and not its index, so the choice survives a reordering of the
    // list.
    SC::GetC<RoleData>()->SetRoleData(kRoleGroup, Dropdown->options[index]);
  };
  Dropdown->onValueChanged.Add({this, save});

  const auto& options = Dropdown->options;
  const auto saved =
      std::ranges::find(options, SC::GetC<RoleData>()->GetRoleData(kRoleGroup, "Default"));
  // If the saved group is the third option, the index is 2. A group that is no longer listed
  // leaves the dropdown as it is. Setting it silently avoids saving again what was just read.
  if (saved != options.end()) Dropdown->SetValue(int(saved - options.begin()), /*notify=*/false);
}

void GMGUI::SetTip(const std::string& format, const std::vector<std::string>& args) {
  // Without arguments the text is shown as it stands, so braces in it are not treated as places to
  // fill.
  TipText->text = "Tips:" + (args.empty() ? format : TextHelper::Format(format, args));
}

void GMGUI::TogglePanel() {
  // Any scale but zero counts as open. Reopening returns to Info1, whichever page was shown last.
  if (GmPanel->LocalScale() != Vec3(0)) return ClosePanel();
  GmPanel->SetLocalScale(Vec3(1));
  ShowPage(Info1);
}

void GMGUI::ClosePanel() {
  GmPanel->SetLocalScale(Vec3(0));
  SetTip("");
}

void GMGUI::ShowPage(const Node* page) {
  // The pages are told apart by address, so a pointer to any other node would hide all four.
  for (Node* each : {Info1, Info2, Info3, Info4}) each->SetLocalScale(Vec3(each == page ? 1 : 0));
}

void GMGUI::OpenHidePage() {
  ShowPage(Info2);
  if (GuiHide::Ins) GuiHide::Ins->RefreshState();
}

void GMGUI::OpenPlayerPage() {
  ShowPage(Info3);
  // The editor is optional; without it the page still opens.
  if (auto* placements = Info3->Find<ClothChangeGM>("Cloth")) placements->Init();
}

void GMGUI::OpenPosing() {
  // This screen keeps itself in front, so an open panel would lie over the posing screen.
  ClosePanel();
  SC::GetC<GUIManager>()->ShowGUIBase("PosingGUI");
}

void GMGUI::SetLevel() {
  const auto level = engine::ParseInt(LevelField->Value());
  // Text that is no number changes neither the level nor the tip.
  if (!level) return;
  SC::GetC<LevelManager>()->SetLevel(*level);
  SetTip("Set level-{0} success!", {std::to_string(*level)});
}

void GMGUI::ShowLevel() {
  NowLevelText->text = SC::GetC<LevelManager>()->GetNowLevelS(ModeType::Demo);
  // This overwrites whatever was typed in the field, so that it again shows the level in force.
  LevelField->SetValue(NowLevelText->text);
}

void GMGUI::SetGold() {
  const auto gold = engine::ParseInt(GoldField->Value());
  if (!gold) return;
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::Gold, *gold);
  SetTip("Set gold-{0} success!", {std::to_string(*gold)});
}

void GMGUI::ShowGold() { GoldField->SetValue(std::to_string(SC::GetC<RoleData>()->GetGold())); }

void GMGUI::GameOver() {
  // On failure the panel stays open, because the tip is on it and ClosePanel would empty the tip.
  if (EndLevel()) {
    ClosePanel();
  } else {
    SetTip("Not in the game yet!");
  }
}

void GMGUI::ClearPlayerData() {
  SC::GetC<RoleData>()->ClereRoleData();
  SetTip("clear successfully! To avoid errors, restart the game!");
}

void GMGUI::Update() {
  if (HandToggle->IsOn()) FollowPointer();
  HandleDebugKeys();
}

void GMGUI::FollowPointer() {
  const engine::Input& input = engine::Input::Get();
  // Press and release are tested separately, so both triggers are set if both fall in one frame. A
  // release leaves the marker visible; only the toggle hides it.
  if (input.PointerDown()) {
    Hand.Show(true);
    Hand.SetTrigger("ClickDown");
  }
  if (input.PointerUp()) Hand.SetTrigger("ClickUp");
  if (input.PointerHeld()) Hand.MoveTo(input.PointerPosition());
}

void GMGUI::LateUpdate() {
  Node* screen = GetNode();
  // The last sibling is drawn in front: with 5 children that is index 4. The test avoids
  // reordering in frames where the screen is there already. While the loading screen is up, this
  // one does not move over it.
  const bool inFront = screen->SiblingIndex() == screen->Parent()->ChildCount() - 1;
  if (!inFront && !SC::GetC<GUIManager>()->GUIIsShow(GUIStringLocal::LoadingGUI, /*isBase=*/true)) {
    screen->SetAsLastSibling();
  }
}
