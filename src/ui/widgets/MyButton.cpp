/*
 * Puts a block check, a sound and a vibration before the ordinary button click.
 */
#include "ui/widgets/MyButton.h"

#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Fields.h"

void MyButton::Describe(engine::Fields& fields) {
  Button::Describe(fields);
  fields.Add("Sound", Sound).Add("SoundName", SoundName).Add("Vibration", Vibration);
}

void MyButton::OnClick(const engine::PointerEvent& event) {
  // True means that clicks are blocked, whatever the name suggests; sound, vibration and the
  // base's click are then all skipped.
  if (SC::BtnIsInteractable()) return;
  if (auto* sounds = SC::GetC<SoundManager>(); sounds && Sound) sounds->PlaySoundByName(SoundName);
  if (Vibration) CHelper::Vibration();
  Button::OnClick(event);
}
