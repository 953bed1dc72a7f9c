/*
 * Chooses a reward garment and shows it as won or still to come, each time the component is
 * enabled. With GameOver set, both the garment and the verdict are read from values stored in
 * RoleData; otherwise ItemManager is asked for them. A garment still to come also gets a bar that
 * grows by the experience of the level.
 */
#include "dressup/garment/screens/ClothRewardProgress.h"

#include "core/facade/SmallManager.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "flow/levels/GameDayManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/screens/result/LevelRewardGUI.h"
#include "ui/effects/EffectManager.h"

namespace {

constexpr char kProgressTween[] = "LevelRewardProgress";

void ShowRewardPicture(const engine::Node& state, const ItemBaseData& reward) {
  if (!reward.UIImage) return;
  // Looks for a picture named after the garment's image with "_R" added; if none loads, the
  // template's own picture stays.
  if (auto picture = SmallManager::LoadSprite(reward.UIImage->name + "_R")) {
    state.At<engine::Image>("Icon/Image")->sprite = std::move(picture);
  }
}

float ShareOf(int have, int need) {
  // A need of 0 counts as reached, which also avoids dividing by zero. 30 of 120 gives 0.25, and
  // 150 of 120 is held at 1.
  return need == 0 ? 1 : std::clamp(float(have) / float(need), 0.f, 1.f);
}

}  // namespace

void ClothRewardProgress::Describe(engine::Fields& fields) {
  fields.Add("GameOver", GameOver).Add("Time", Time);
  fields.Method("CanGetBtnClick", this, &ClothRewardProgress::CanGetBtnClick);
}

const ItemBaseData* ClothRewardProgress::GetRewardData() const {
  if (!GameOver) return SC::GetC<ItemManager>()->GetFirstLockDayCloth();
  // With no stored ID the lookup gives null, and Init then hides "Info".
  return SC::GetC<ClothManager>()->GetData(
      SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::LevelRewardClothID, std::nullopt));
}

// With GameOver the argument is not used, and a missing verdict counts as not won.
bool ClothRewardProgress::CanGet(const ItemBaseData* reward) const {
  if (!GameOver) return SC::GetC<ItemManager>()->CanGetClothReward(reward);
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::LevelRewardClothCanUnlock, false);
}

void ClothRewardProgress::Init() {
  const ItemBaseData* reward = GetRewardData();
  GetNode()->At("Info")->SetActive(reward != nullptr);
  if (!reward) return;
  const bool can = CanGet(reward);
  // Either child may be null. If the one that applies is missing, the other is still hidden and no
  // picture, effect or bar is shown.
  engine::Node* won = GetNode()->Find("Info/Can");
  engine::Node* coming = GetNode()->Find("Info/Cant");
  if (won) won->SetActive(can);
  if (coming) coming->SetActive(!can);
  if (can && won) {
    ShowRewardPicture(*won, *reward);
    SC::GetC<EffectManager>()->LevelRewardEff();
  } else if (!can && coming) {
    ShowRewardPicture(*coming, *reward);
    ShowProgress(*reward);
  }
}

void ClothRewardProgress::ShowProgress(const ItemBaseData& reward) const {
  const GameDayManager* days = SC::GetC<GameDayManager>();
  // The garment's price serves as a day number here and is converted into the total experience for
  // that day.
  const int need = days->GetTotalExpByDay(SC::GetC<PriceManager>()->GetPrice(reward.PriceID));
  const int have = days->GetExtraExp();
  auto* bar = GetNode()->At<engine::Image>("Info/Cant/Icon/ImageBra");
  if (Time <= 0) {
    bar->fillAmount = ShareOf(have, need);
    return;
  }
  // `have` already includes the level's gain, so the bar starts without it: with 80 in hand, 30 of
  // them new, and 100 needed, it runs from 0.5 to 0.8.
  bar->fillAmount = ShareOf(have - SC::GetC<LevelManager>()->GetAddExp(), need);
  // Ends an earlier run under the same id, so that two tweens don't write to the bar at once.
  engine::KillTweens(kProgressTween);
  engine::TweenValue(bar, bar->fillAmount, ShareOf(have, need), Time, [bar](float fill) {
    bar->fillAmount = fill;
  }).SetId(kProgressTween);
}

void ClothRewardProgress::CanGetBtnClick() { LevelRewardGUI::CloseGame(); }
