/*
 * Connects each of the three sliders to its own label, which keeps its initial text until the
 * slider first changes.
 */
#include "debug/editors/Tools.h"

#include "debug/NumberText.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

namespace KelmGM {

void Tools::OnCreate() {
  for (const char* name : {"TextureScale", "SpacingW", "SpacingH"}) {
    const engine::Node* slider = GetNode()->At(name);
    auto* label = slider->At<engine::Text>("Text");
    // The label is the listener's owner as well as its target, so the listener is bound to the
    // label and not to this component.
    slider->At<engine::Slider>(".")->onValueChanged.Add(
        {label, [label](float value) { label->text = NumberText(value); }});
  }
}

}  // namespace KelmGM
