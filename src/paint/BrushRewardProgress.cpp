/*
 * Runs the gift panel at a level's end as two states of one component. Enabling it shows the
 * offer; a watched advert grants the gift at once, plays the opening animation and, after a timer,
 * calls Init again for the state that shows what was won. The gift isn't kept between these steps
 * but read anew from the level's temporary data, so that entry must stay unchanged while the panel
 * is up. RewardGold carries the amount drawn at the grant to the later display and to the closing
 * button.
 */
#include "paint/BrushRewardProgress.h"

#include "core/facade/SmallManager.h"
#include "core/registry/SC.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/timers/TimerManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "flow/screens/result/LevelRewardGUI.h"
#include "paint/brushes/BrushManager.h"
#include "ui/effects/EffectManager.h"

using engine::Node;

namespace {

// Timers are removed by these names in OnDisable, so a new timer here must be added to the list
// there as well.
constexpr char kDeclineTimer[] = "DelatycantGetBtnText1";
constexpr float kDeclineDelay = 2;
constexpr char kOpeningTimer[] = "WaitLiheKaiqiEff";
constexpr float kOpeningSeconds = 2.1f;

/// What the level's summary decided: at most one of the two.
struct Gift {
  const BrushData* brush = nullptr;
  bool gold = false;
};

// No stored ID gives an empty gift, and the gold marker is tested before the brush lookup because
// it takes the place of a brush ID. An ID that BrushManager doesn't know also ends as an empty
// gift.
Gift LevelGift() {
  const auto id =
      SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::LevelRewardBrushID, std::nullopt);
  if (!id) return {};
  if (*id == StoreKeyLocal::GoldReplaceBurshReward) return {.gold = true};
  return {.brush = SC::GetC<BrushManager>()->GetData(*id)};
}

// The price is drawn at random, so call this once per reward and keep the result; a second call
// may differ from what was paid. A missing price row gives 0.
int GetRewardGoldCount() {
  const PriceData* price = SC::GetC<PriceManager>()->GetData(StoreKeyLocal::GiftGoldPriceID);
  return price ? price->GetRandomPrice() : 0;
}

// A path that isn't in the template is skipped, which lets templates leave out parts of either
// state.
void Show(const Node* state, std::string_view path, bool shown) {
  if (Node* node = state->Find(path)) node->SetActive(shown);
}

/// A null sprite leaves the picture as it is.
void SetPicture(const Node* state, std::string_view path, const engine::SpritePtr& sprite) {
  if (auto* image = state->Find<engine::Image>(path); image && sprite) image->sprite = sprite;
}

}  // namespace

void BrushRewardProgress::Describe(engine::Fields& fields) {
  fields.Method("ADReward", this, &BrushRewardProgress::ADReward);
}

void BrushRewardProgress::OnCreate() {
  CanGetNode = GetNode()->At("Info/Can");
  CantGetNode = GetNode()->At("Info/Cant");
  if (auto* take = CanGetNode->Find<engine::Button>("GetBtn")) {
    take->onClick.Add({this, &BrushRewardProgress::CanGetBtnClick});
  }
  if (auto* leave = CantGetNode->Find<engine::Button>("Btn")) {
    leave->onClick.Add(&LevelRewardGUI::CloseGame);
  }
}

// Clears the gold of an earlier showing, which would otherwise make CanGetBtnClick call
// CallbackGold for a gift that held a brush.
void BrushRewardProgress::OnEnable() {
  RewardGold = 0;
  Init(false);
}

// Leaving within the 2.1 seconds of the opening cancels the switch to the won state, but not the
// reward, which ADReward has granted by then.
void BrushRewardProgress::OnDisable() {
  for (const char* timer : {kDeclineTimer, kOpeningTimer}) {
    SC::GetC<TimerManager>()->RemoveTimer(TimerType::NoStop, timer);
  }
}

void BrushRewardProgress::Init(bool canGet) {
  SC::GetC<SoundManager>()->PlaySoundByName("LevelReward");
  const Gift gift = LevelGift();
  CanGetNode->SetActive(canGet);
  CantGetNode->SetActive(!canGet);
  if (canGet) {
    InitCanState(gift.brush, gift.gold);
  } else {
    InitCantState(gift.brush || gift.gold);
  }
}

void BrushRewardProgress::InitCantState(bool offered) {
  Show(CantGetNode, "HasBrush", offered);
  Show(CantGetNode, "Btn/Text_Contiune", !offered);
  // Hidden first, since an earlier showing may have left it visible. With a gift on offer it
  // appears after 2 seconds; without one, Text_Contiune is shown instead.
  Show(CantGetNode, "Btn/Text_NoNeed", false);
  if (offered) {
    SC::GetC<TimerManager>()->CreateDelayTimeOne(
        TimerType::NoStop, kDeclineTimer, kDeclineDelay,
        {this, [this] { Show(CantGetNode, "Btn/Text_NoNeed", true); }});
  }
  // Undoes what ADReward did to the animator and the buttons, in case the panel is shown again.
  SetGiftOpen(false);
  ActiveCantBtn(true);
}

void BrushRewardProgress::InitCanState(const BrushData* brush, bool hasGoldReward) {
  const ItemGroupType family = brush ? brush->ItemGroupType : ItemGroupType::None;
  // These two families use the icon made of two pictures; any other brush uses the single one. For
  // gold `brush` is null, so both icons are hidden and GoldReward alone is shown.
  const bool covers = family == ItemGroupType::Color || family == ItemGroupType::ReplaceImage;
  Show(CanGetNode, "GoldReward", hasGoldReward);
  Show(CanGetNode, "ReplaceImageIcon", covers);
  Show(CanGetNode, "ImageIcon", brush && !covers);
  SC::GetC<EffectManager>()->LevelRewardEff();

  if (auto* amount = CanGetNode->Find<engine::Text>("GoldReward/Text")) {
    // Relies on UnlockBrush having set RewardGold before Init(true) runs.
    amount->text = std::to_string(RewardGold);
  }
  if (!brush || !brush->UIImage) return;
  const std::string& name = brush->UIImage->name;
  if (covers) {
    SetPicture(CanGetNode, "ReplaceImageIcon/Image", brush->UIImage);
    SetPicture(CanGetNode, "ReplaceImageIcon/Image2", SmallManager::LoadSprite(name + "_P"));
  } else if (family == ItemGroupType::Image) {
    // Drops the last two characters to reach the shared stem: "Cat_1" becomes "Cat", and the
    // picture loaded is "CatTex".
    const std::string stem = name.substr(0, name.size() - 2);
    SetPicture(CanGetNode, "ImageIcon/Image", SmallManager::LoadSprite(stem + "Tex"));
  } else {
    SetPicture(CanGetNode, "ImageIcon/Image", brush->UIImage);
  }
}

void BrushRewardProgress::ActiveCantBtn(bool v) {
  Show(CantGetNode, "Btn", v);
  Show(CantGetNode, "HasBrush/ADBtn", v);
}

void BrushRewardProgress::SetGiftOpen(bool open) {
  Node* offer = CantGetNode->Find("HasBrush");
  auto* gift = offer ? offer->GetInChildren<engine::Animator>(engine::Search::All) : nullptr;
  if (gift) gift->SetBool("Reward", open);
}

void BrushRewardProgress::ADReward() {
  // The reward comes a moment after the advert closes, by when the player may have left.
  if (!IsRunning()) return;
  // Both buttons go first, so that the player can neither leave nor ask for another advert while
  // the gift opens.
  ActiveCantBtn(false);
  SetGiftOpen(true);
  UnlockBrush();
  SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::NoStop, kOpeningTimer, kOpeningSeconds,
                                               {this, [this] { Init(true); }});
}

void BrushRewardProgress::UnlockBrush() {
  const Gift gift = LevelGift();
  if (gift.gold) {
    RewardGold = GetRewardGoldCount();
    SC::GetC<RoleManager>()->AddGold(RewardGold, true);
  } else if (gift.brush) {
    SC::GetC<ItemManager>()->UnlockItem(gift.brush->ItemGroupType, gift.brush->ID, false);
  }
}

void BrushRewardProgress::CanGetBtnClick() {
  if (RewardGold > 0) SC::GetC<RoleManager>()->CallbackGold();
  LevelRewardGUI::CloseGame();
}
