/*
 * Registers the component types for photo backgrounds, taking photos and the ranking in one call,
 * which makes them available to templates.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "gallery/background/ColorPick.h"
#include "gallery/background/ColorPickClick.h"
#include "gallery/background/MapBG.h"
#include "gallery/background/MapGUI.h"
#include "gallery/background/MapItem.h"
#include "gallery/designs/HasNewPhoto.h"
#include "gallery/photo/ScreenShot.h"
#include "gallery/photo/TakePhotoGUI.h"
#include "gallery/ranking/RankGUI.h"
#include "gallery/ranking/RankItem.h"
#include "gallery/ranking/RankPageView.h"
#include "gallery/ranking/RankPreviewItem.h"

void RegisterGalleryComponents() {
  // Kept in alphabetical order, unlike the includes, which follow the folders; a missing type
  // shows up quickly that way.
  engine::RegisterComponents<ColorPick, ColorPickClick, HasNewPhoto, MapBG, MapGUI, MapItem,
                             RankGUI, RankItem, RankPageView, RankPreviewItem, ScreenShot,
                             TakePhotoGUI>();
}
