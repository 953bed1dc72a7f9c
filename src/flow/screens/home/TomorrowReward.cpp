/*
 * Decides at start whether the reward for a later day is still locked, ready or already taken, and
 * shows the node accordingly. OnStart moves the saved state on by comparing dates, and Init then
 * reads it back and draws it. Taking the reward saves the last state, which also keeps later
 * starts from offering it again.
 */
#include "flow/screens/home/TomorrowReward.h"

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/animation/Animator.h"
#include "engine/base/Calendar.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "flow/items/ItemManager.h"

namespace {

/// Nothing when the key is absent or, with a line in the log, holds another kind of value.
template <class T>
std::optional<T> Saved(std::string_view key) {
  const engine::Json value = SC::GetC<RoleData>()->GetRoleData(key);
  const auto typed = JsonAs<T>(value);
  // An absent key is normal and stays silent; only a value of the wrong kind is logged. Callers
  // see both as nothing.
  if (!typed && !value.is_null()) LogWrongKind(key, value);
  return typed;
}

}  // namespace

void TomorrowReward::Describe(engine::Fields& fields) {
  fields.Add("ItemGroupType", ItemGroupType);
}

void TomorrowReward::OnStart() {
  RoleData& player = *SC::GetC<RoleData>();
  const std::string today = engine::Calendar::TodayText();
  // With no usable date saved, today becomes the first day and nothing is offered yet, so the
  // earliest offer comes at a start on another date.
  const auto first = Saved<std::string>(StoreKeyLocal::FirstPlayTime);
  if (!first) {
    player.SetRoleData(StoreKeyLocal::FirstPlayTime, today);
  } else if (first != today && !Saved<bool>(StoreKeyLocal::SecondDayReward)) {
    player.SetRoleData(StoreKeyLocal::SecondDayReward, true);
  }
  // Comes last so that it reads the state just saved.
  Init();
}

void TomorrowReward::Init() {
  engine::Node* node = GetNode();
  const auto state = Saved<bool>(StoreKeyLocal::SecondDayReward);
  const bool offered = state.value_or(false);
  // Only a saved false hides the node. An absent flag also gives offered = false, but goes on to
  // show the lock.
  if (state && !offered) return node->SetActive(false);

  node->At("Unlock")->SetActive(offered);
  node->At("Lock")->SetActive(!offered);
  node->At<engine::Animator>("Image")->SetEnabled(offered);
  node->At<engine::Button>("Unlock")->onClick.Add({this, &TomorrowReward::GetReward});
  // When the ID has no item data, the picture set in the scene stays.
  if (const ItemBaseData* item = SC::GetC<ItemManager>()->GetItemData(
          ItemGroupType, GameSetting::Ins()->TomorrowRewardID)) {
    node->At<engine::Image>("Image")->sprite = item->UIImage;
  }
}

void TomorrowReward::GetReward() {
  SC::GetC<ItemManager>()->UnlockItem(ItemGroupType, GameSetting::Ins()->TomorrowRewardID,
                                      /*Eff=*/true);
  // Saving false rather than removing the key is what tells a taken reward from one not yet
  // earned.
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::SecondDayReward, false);
  GetNode()->SetActive(false);
}
