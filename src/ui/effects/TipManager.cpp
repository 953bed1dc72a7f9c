/*
 * Turns a message ID into a floating text spawned through EffectManager, and answers a lack of
 * money with a screen instead.
 */
#include "ui/effects/TipManager.h"

#include "core/language/MessageManager.h"
#include "engine/ui/text/Text.h"
#include "ui/effects/EffectManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void TipManager::Tip(const std::string& stringID) {
  const std::string message = SC::GetC<MessageManager>()->GetMessage(stringID);
  if (message.empty()) return;
  // The message is copied into the callback, because the effect appears only after this call has
  // returned.
  SC::GetC<EffectManager>()->CreatUIEff("TipText", 3, [message](engine::Node* tip) {
    tip->At<engine::Text>("Item/Text")->text = message;
  });
}

void TipManager::NoMoney() { SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::ADRewardGUI); }

void TipManager::UnlockCloset() {
  Tip("ToUnlockCloset");
  engine::LogError("ToUnlockCloset");
}
