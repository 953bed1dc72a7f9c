/*
 * Removes the canvas on a screen's root, if it has one.
 */
#include "ui/screens/BaseGUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

void BaseGUI::RemoveCanvas() {
  if (engine::Canvas* canvas = GetNode()->Get<engine::Canvas>()) canvas->Destroy();
}
