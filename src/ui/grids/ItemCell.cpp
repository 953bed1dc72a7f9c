/*
 * Switches the marks of one grid cell on and off and wires its two buttons. The cell holds
 * parallel "Unlock" and "Lock" branches, and ShowLocked picks the active one, so it also decides
 * whether the click from OnChoose or the one from OnUnlock is on offer. Nothing is remembered
 * here: the state lives in the child nodes, so a caller that reuses a cell must set each mark
 * again.
 */
#include "ui/grids/ItemCell.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace {

void ReplaceClick(engine::Button* button, engine::Callback<> click) {
  // Without the clearing, a cell that is filled again would run the clicks of its earlier items
  // too.
  button->onClick.Clear();
  button->onClick.Add(std::move(click));
}

}  // namespace

void ItemCell::ShowPicture(const engine::SpritePtr& picture) const {
  // Both branches get the picture, so a later ShowLocked need not set it again.
  node_.At<engine::Image>("Unlock/Image")->sprite = picture;
  node_.At<engine::Image>("Lock/Image")->sprite = picture;
}

void ItemCell::ShowLocked(bool locked) const {
  node_.At("Unlock")->SetActive(!locked);
  node_.At("Lock")->SetActive(locked);
}

void ItemCell::ShowNew(bool isNew) const { node_.At("Unlock/New")->SetActive(isNew); }

void ItemCell::ShowChosen(bool chosen, engine::Vec3 chosenScale) const {
  node_.At("Choose")->SetActive(chosen);
  node_.At("UnChoose")->SetActive(!chosen);
  if (auto* animator = node_.Get<engine::Animator>()) {
    animator->SetBool("Choose", chosen);
  } else {
    node_.SetLocalScale(chosen ? chosenScale : engine::Vec3(1));
  }
}

void ItemCell::ShowBadge(Badge badge) const {
  node_.At("Lock/GoldPrice")->SetActive(badge == Badge::Gold);
  node_.At("Lock/ExpPrice")->SetActive(badge == Badge::Day);
  node_.At("Lock/ADPrice")->SetActive(badge == Badge::Advert);
}

void ItemCell::ShowPrice(Badge badge, const std::string& text) const {
  // None and Advert match neither line, so their text is dropped.
  if (badge == Badge::Gold) node_.At<engine::Text>("Lock/GoldPrice/Text")->text = text;
  if (badge == Badge::Day) node_.At<engine::Text>("Lock/ExpPrice/Text")->text = text;
}

void ItemCell::OnChoose(engine::Callback<> click) const {
  ReplaceClick(node_.At<engine::Button>("Unlock"), std::move(click));
}

void ItemCell::OnUnlock(engine::Callback<> click) const {
  ReplaceClick(node_.At<engine::Button>("Lock"), std::move(click));
}
