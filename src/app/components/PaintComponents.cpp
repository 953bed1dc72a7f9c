/*
 * Registers the component types for painting, in three calls: what puts paint on the garment and
 * counts it, the overlay with undo, and the pickers. Templates can create just the types listed
 * here, so a new painter needs an entry too.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "paint/BrushRewardProgress.h"
#include "paint/emitters/Hit.h"
#include "paint/emitters/MyChannelCounter.h"
#include "paint/emitters/MyHit.h"
#include "paint/emitters/Painters.h"
#include "paint/overlay/Paint3DItem.h"
#include "paint/overlay/PaintBrushUIBtn.h"
#include "paint/overlay/PaintGUI.h"
#include "paint/pickers/BrushFamilyTabs.h"
#include "paint/pickers/GalleryPaint.h"
#include "paint/pickers/PaintGroupItem.h"
#include "paint/pickers/ReplaceImagetGuide.h"
#include "paint/undo/UndoRedoComponent.h"

void RegisterPaintComponents() {
  // Hit, MyHitScreen and MyHitNearby are separate types to a template, so each is listed.
  engine::RegisterComponents<Hit, MyHitScreen, MyHitNearby, MyPaintDecal, MyPaintParticle,
                             MyPaintReplaceImage, MyChannelCounter>();
  engine::RegisterComponents<PaintGUI, PaintBrushUIBtn, Paint3DItem, UndoRedoComponent>();
  engine::RegisterComponents<PaintGroupItem, PaintGroupItem_Infinite, BrushFamilyTabs, GalleryPaint,
                             ReplaceImagetGuide, BrushRewardProgress>();
}
