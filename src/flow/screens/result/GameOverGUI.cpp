/*
 * Shows the result of a level, pays out its gold once and then leads on. InitInfo fills the screen
 * from the requirement and the saved design each time it is enabled. Collecting runs through
 * Collect, GerReward and NextGUI, and a timer calls Leave after the coins have flown. Because the
 * screen is used again, OnEnable must undo what the last payout changed.
 */
#include "flow/screens/result/GameOverGUI.h"

#include "core/helpers/CHelper.h"
#include "core/helpers/Helper.h"
#include "core/registry/SC.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/timers/TimerManager.h"
#include "core/types/ClothDataType.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

namespace {

constexpr float kCoinFlightSeconds = 1;
constexpr char kPhotoPath[] = "Player/Node/RawImage";

// The design is found through two temporary values, its cloth ID and its index. When it has no
// hearts on record, the result is 0.
int HeartsOfSavedDesign() {
  const RoleData* data = SC::GetC<RoleData>();
  return SC::GetC<RoleManager>()->GetClothDataV(
      data->GetRoleTempData(StoreKeyLocal::SaveClothID, ""),
      data->GetRoleTempData(StoreKeyLocal::SaveClothIndex, ""), ClothDataType::Heart, 0);
}

}  // namespace

void GameOverGUI::Describe(engine::Fields& fields) {
  fields.Method("Reward", this, &GameOverGUI::Reward).Method("Close", this, &GameOverGUI::Close);
}

void GameOverGUI::OnCreate() {
  engine::Node* planA = GetNode()->At("Btn/PlanA");
  engine::Node* planB = GetNode()->At("Btn/PlanB");
  // Both plans are wired alike, but only PlanB is made visible.
  for (engine::Node* plan : {planA, planB}) {
    plan->At<engine::Button>("BackBtn")->onClick.Add({this, &GameOverGUI::BackBtnClick});
    plan->SetActive(plan == planB);
  }
  Ani = GetNode()->At<engine::Animator>(".");
  InfoNode = GetNode()->At("Info");
  // Noted at creation, before anything on this screen can move the panel; OnEnable puts it back
  // here.
  infoRestPosition = InfoNode->GetRect()->AnchoredPosition();
}

void GameOverGUI::OnEnable() {
  collected = false;
  // A tween left over from the last showing would overwrite the position and scale set next, so it
  // has to end first.
  engine::KillTweens(InfoNode);
  InfoNode->GetRect()->SetAnchoredPosition(infoRestPosition);
  InfoNode->SetLocalScale(engine::Vec3(1));
  // GerReward switches the animator off, so without this line a second showing would not play its
  // entrance.
  Ani->SetEnabled(true);
  InitInfo();
}

void GameOverGUI::OnDisable() {
  // The manager and the image each refer to the photo. Both let go here, so that the hidden screen
  // does not keep the texture in memory.
  SC::GetC<RoleManager>()->PhotoTex = nullptr;
  // When the screen is being torn down, the panel may already be gone.
  if (InfoNode) InfoNode->At<engine::RawImage>(kPhotoPath)->texture = nullptr;
}

void GameOverGUI::InitInfo() {
  const RequireManager* require = SC::GetC<RequireManager>();
  const int gold = require->GetRequireTotalGold();
  InfoNode->At<engine::Text>("Money/Text")->text = std::to_string(gold);
  GetNode()->At<engine::Text>("Btn/PlanB/ADBtn/Gold/Text")->text =
      std::to_string(gold * kAdvertFactor);

  const int stars = require->GetRequireStar();
  engine::Node* title = GetNode()->At("Title");
  title->SetActive(stars > 0);
  // The titles are named by number: two stars show the child "2". With no stars the whole title is
  // hidden above.
  CHelper::HideChildrenButOne(title, std::to_string(stars));
  for (engine::Node* star : InfoNode->At("Star/ShowStar")->Children()) {
    // Sibling indices start at 0, so two stars light the children 0 and 1.
    star->SetActive(star->SiblingIndex() < stars);
  }

  const engine::TexturePtr& photo = SC::GetC<RoleManager>()->PhotoTex;
  // Without a photo the image is hidden and its texture left alone; a RawImage with no texture
  // would otherwise show as a plain rectangle.
  InfoNode->At(kPhotoPath)->SetActive(photo != nullptr);
  if (photo) {
    auto* image = InfoNode->At<engine::RawImage>(kPhotoPath);
    image->texture = photo;
    Helper::AdaWH(image->GetNode(), float(photo->Size().x), float(photo->Size().y), false);
  }
  InfoNode->At<engine::Text>("Heart/Text")->text = std::to_string(HeartsOfSavedDesign());
}

// Closing the advert pays nothing and leaves the screen as it is; the payout depends on the reward
// alone.
void GameOverGUI::Close() { engine::LogDebug("广告关闭"); }

void GameOverGUI::Collect(int factor) {
  // An advert's reward comes a moment after it closes, by when the player may have collected.
  if (std::exchange(collected, true)) return;
  GerReward(factor);
  NextGUI();
}

void GameOverGUI::GerReward(int D) {
  // With a factor of 3 and a total of 50 gold, 150 are added. The gold is booked before the coins
  // fly, so the animation has no part in the sum.
  SC::GetC<RoleManager>()->AddGold(D * SC::GetC<RequireManager>()->GetRequireTotalGold());
  Ani->SetEnabled(false);
  SC::GetC<EffectManager>()->GoldFly2();
}

void GameOverGUI::NextGUI() {
  SC::BtnInteractable(true);
  // The screen stays up for the coins' flight of one second, and only then does Leave run.
  SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::NoStop, "WaitGoldFlyEff",
                                               kCoinFlightSeconds, {this, &GameOverGUI::Leave});
}

void GameOverGUI::Leave() {
  // Answers the call with true in NextGUI. The two belong together, so any new way out of the wait
  // has to make this call as well.
  SC::BtnInteractable(false);
  auto* screens = SC::GetC<GUIManager>();
  screens->HideGUI(GUIStringLocal::GameOverGUI);
  // A pending level reward takes the place of the game over event, which is not sent from here in
  // that case. With no flag set, the default false ends the level directly.
  if (SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::HasLevelReward, false)) {
    screens->ShowGUI(GUIStringLocal::LevelRewardGUI);
  } else {
    SC::GetC<GameModeManager>()->GameOverEvent();
  }
}

void GameOverStarSound::StarSound() { SC::GetC<SoundManager>()->PlaySoundByName("Star"); }

void GameOverStarSound::Describe(engine::Fields& fields) {
  fields.Method("StarSound", this, &GameOverStarSound::StarSound);
}
