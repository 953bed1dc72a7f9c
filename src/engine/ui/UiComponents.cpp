/*
 * Registers the toolkit's component types in one function, in four calls grouped as general parts,
 * graphics, layout and controls.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Text3D.h"

namespace engine {

// A new toolkit component must be added to one of these lists to be registered here. TouchArea and
// LayoutHint have no header named after them above; they come in through the others.
void RegisterUiToolkit() {
  RegisterComponents<Canvas, RectMask, UiGroup, EventTrigger>();
  RegisterComponents<Image, RawImage, TouchArea, Text, Text3D>();
  RegisterComponents<RowLayout, ColumnLayout, GridLayout, LayoutHint, SizeFitter>();
  RegisterComponents<Button, Toggle, Slider, InputField, Dropdown, ScrollView>();
}

}  // namespace engine
