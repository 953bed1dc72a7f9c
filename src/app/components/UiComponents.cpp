/*
 * Registers the component types that the screens share: screen adaption, the guide, lists, grids
 * and widgets. Other folders' screens are built from these, so dropping one can break templates
 * far from this folder.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "flow/items/ItemComponent.h"
#include "ui/grids/ChooseItemTip.h"
#include "ui/grids/GroupItem.h"
#include "ui/grids/GroupItem_Infinite.h"
#include "ui/guide/EventPermeate.h"
#include "ui/guide/GuideMask.h"
#include "ui/guide/GuideNode.h"
#include "ui/lists/PageView.h"
#include "ui/lists/UIList.h"
#include "ui/screens/Adaption.h"
#include "ui/screens/LoadingGUI.h"
#include "ui/widgets/AtlasComponent.h"
#include "ui/widgets/GoldComponent.h"
#include "ui/widgets/MyButton.h"
#include "ui/widgets/MyImage.h"
#include "ui/widgets/MyText.h"
#include "ui/widgets/RawImageSetRenderTexture.h"
#include "ui/widgets/SpriteList.h"
#include "ui/widgets/UIResourceLoadManager.h"
#include "ui/widgets/UpdateTitleComponent.h"

void RegisterUiComponents() {
  engine::RegisterComponents<LoadingGUI, AdaptionBG, AdaptionHeight, AdaptionCamera, AdaHeight>();
  engine::RegisterComponents<GuideNode, GuideMask, EventPermeate>();
  // ItemComponent comes from the flow folder but is registered here with the list types, so it is
  // absent from the flow list.
  engine::RegisterComponents<UIInfiniteTable, UIList, UIListItem, ItemComponent, PageView>();
  engine::RegisterComponents<GroupItem, GroupItem_Infinite, ChooseItemTip>();
  // The game's own button, text and image are types beside the engine's, which are registered
  // separately.
  engine::RegisterComponents<MyButton, MyText, MyImage, GoldComponent, RawImageSetRenderTexture>();
  engine::RegisterComponents<AtlasComponent, SpriteList, UIResourceLoadManager,
                             UpdateTitleComponent>();
}
