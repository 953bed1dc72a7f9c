#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "paint/PaintMarkers.h"
#include "paint/emitters/Hit.h"
#include "paint/emitters/MyChannelCounter.h"
#include "paint/emitters/MyHit.h"
#include "paint/emitters/Painters.h"
#include "paint/overlay/Paint3DItem.h"
#include "paint/overlay/PaintBrushUIBtn.h"
#include "paint/overlay/PaintGUI.h"
#include "paint/undo/UndoRedoComponent.h"

void RegisterPaintComponents() {
  engine::RegisterComponents<Hit, MyHitScreen, MyHitNearby, MyPaintDecal, MyPaintParticle,
                             MyPaintReplaceImage, MyChannelCounter>();
  engine::RegisterComponents<PaintGUI, PaintBrushUIBtn, Paint3DItem, UndoRedoComponent, BrushGroup,
                             PaintCloneMaterial>();
}
