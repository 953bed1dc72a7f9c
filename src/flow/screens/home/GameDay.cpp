/*
 * Keeps a day label and a row of garment slots in line with the saved progress. Three events drive
 * it, each redoing no more than it must: a new day rebuilds everything, a change of language only
 * rewrites the label, and a finished garment only switches the marks.
 */
#include "flow/screens/home/GameDay.h"

#include "core/helpers/NodeHelper.h"
#include "core/language/MessageManager.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/ui/text/Text.h"
#include "flow/levels/GameDayManager.h"

void GameDay::OnStart() {
  RoleData& player = *SC::GetC<RoleData>();
  player.Bind(StoreKeyLocal::GameDay, {this, &GameDay::GameDayChange}, true);
  player.Bind(StoreKeyLocal::ChangeLanguage, {this, &GameDay::LanguageChange});
  player.Bind(StoreKeyLocal::FinishExp, {this, &GameDay::FinishedClothChange});
}

void GameDay::LanguageChange() {
  // The day's text is put into the message as an argument, so a new day and a new language both
  // need this same line.
  GetNode()->At<engine::Text>("Name/Text")->text = SC::GetC<MessageManager>()->GetMessage(
      "GameDayName", {SC::GetC<GameDayManager>()->GetNowDayS()});
}

void GameDay::GameDayChange() {
  LanguageChange();
  engine::Node* slot = GetNode()->At("Cloth/Item");
  NodeHelper::HideItem(slot);
  slots_.resize(SC::GetC<GameDayManager>()->GetThisDayNeedExp());
  // Every handle is replaced by a new copy, including those that resize kept from the day before.
  for (auto& copy : slots_) copy = NodeHelper::CreateItem(slot);
  // The new copies carry no marks for the current progress yet, so they are set here without
  // waiting for the next event.
  FinishedClothChange();
}

void GameDay::FinishedClothChange() {
  const int finished = SC::GetC<GameDayManager>()->GetFinishedExp();
  for (int i = 0; i < std::ssize(slots_); ++i) {
    // With three slots and one garment finished, slot 0 shows "Finished" and slots 1 and 2 show
    // "NoFinished". A count above the number of slots simply marks them all.
    slots_[i]->At("Finished")->SetActive(i < finished);
    slots_[i]->At("NoFinished")->SetActive(i >= finished);
  }
}
