/*
 * Registers the component types for dressing the character, with calls grouped by area: closet,
 * character, garment, lace and posing. The calls add to one another, so the grouping only helps
 * the reader. A type has to be in one of them before a template can create it.
 */
#include "app/Components.h"
#include "dressup/character/ControlManager.h"
#include "dressup/character/ObjectActionComponent.h"
#include "dressup/character/PlayerAnimation.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/character/PlayerSkin.h"
#include "dressup/character/PlayerTalkComponent.h"
#include "dressup/character/RotatePlayerTip.h"
#include "dressup/character/TouchZoom.h"
#include "dressup/closet/CloakRoomComponent.h"
#include "dressup/closet/ClosetControl.h"
#include "dressup/closet/ClosetGUI.h"
#include "dressup/closet/ClosetGuide.h"
#include "dressup/closet/ClothClosetComponent.h"
#include "dressup/closet/Hanger.h"
#include "dressup/closet/HasNewCloth.h"
#include "dressup/closet/LaceClosetComponent.h"
#include "dressup/garment/ClothComponent.h"
#include "dressup/garment/ClothSkinComponent.h"
#include "dressup/garment/screens/ClothGroupItem.h"
#include "dressup/garment/screens/ClothPageItem.h"
#include "dressup/garment/screens/ClothPageView.h"
#include "dressup/garment/screens/ClothRewardProgress.h"
#include "dressup/lace/BuffColor.h"
#include "dressup/lace/BuffGroupItem.h"
#include "dressup/lace/BuffPageView.h"
#include "dressup/posing/BodyIKComponent.h"
#include "dressup/posing/BodyIKTestComponent.h"
#include "dressup/posing/PosingGUI.h"
#include "engine/scene/ComponentRegistry.h"

using engine::RegisterComponents;

void RegisterDressupComponents() {
  // The closet's types, from the cloak room and its screens to the hangers.
  engine::RegisterComponents<CloakRoomComponent, ClosetControl, ClosetGUI, ClosetGuide,
                             ClothClosetComponent, Hanger, HasNewCloth, LaceClosetComponent>();
  RegisterComponents<PlayerAnimation, PlayerComponent, PlayerSkin>();
  // Types for handling the character on screen, kept apart from those above that make up the
  // character itself.
  RegisterComponents<ControlManager, RotatePlayerTip, TouchZoom>();
  RegisterComponents<PlayerTalkComponent, ObjectActionComponent>();

  RegisterComponents<ClothComponent, ClothSkinComponent>();
  // The plain and the _Infinite item are two types, and registering one does not make the other
  // known. The same goes for the pair of buff items below.
  RegisterComponents<ClothGroupItem, ClothGroupItem_Infinite, ClothPageItem, ClothPageView,
                     ClothRewardProgress>();

  RegisterComponents<BuffColor, BuffGroupItem, BuffGroupItem_Infinite, BuffPageView>();

  // The test component is registered unconditionally beside the real one, so a template that
  // carries it also loads in an ordinary run.
  RegisterComponents<BodyIKComponent, BodyIKTestComponent, PosingGUI>();
}
