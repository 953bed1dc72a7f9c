#include "app/Components.h"
#include "dressup/character/ObjectActionComponent.h"
#include "dressup/character/PlayerTalkComponent.h"
#include "dressup/garment/screens/ClothGroupItem.h"
#include "dressup/garment/screens/ClothPageItem.h"
#include "dressup/garment/screens/ClothPageView.h"
#include "dressup/garment/screens/ClothRewardProgress.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterDressupComponents() {
  engine::RegisterComponents<ClothGroupItem, ClothGroupItem_Infinite, ClothPageItem, ClothPageView,
                             ClothRewardProgress>();
  engine::RegisterComponents<PlayerTalkComponent, ObjectActionComponent>();
}
