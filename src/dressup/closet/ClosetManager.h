#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/pools/NodeCallback.h"
#include "core/registry/Singleton.h"
#include "core/types/ClothSubType.h"
#include "core/types/LaceType.h"
#include "core/types/StepSubType.h"
#include "dressup/closet/ClosetType.h"

class ClosetComponent;
class PlayerComponent;
struct ClothSplitData;
struct Entity;

/// The cloakroom, whose wardrobes hold every saved piece and unlocked lace, and its own character,
/// the room player, who wears what is tapped. It is built when first opened and saves nothing of
/// its own. Slots, pieces and laces are entities; ClosetProps.h lists their properties.
///
/// Objects may arrive some frames after they were asked for, so whatever needs one that is not
/// there yet does nothing.
class ClosetManager : public Singleton<ClosetManager> {
 public:
  using Closets = std::vector<engine::Handle<ClosetComponent>>;
  using Entities = std::vector<Entity*>;

  // The room (ClosetRoom.cpp).
  /// Builds the room and plays its entrance the first time; later it only shows it.
  void InitRoomNode();
  /// Gives the camera back to the level's character.
  void HideRoomNode();
  Entity* RoomPlayerEntity();
  engine::Node* RoomNode() { return GetPlayeRoomByPlayerEntity(RoomPlayerEntity()); }

  /// Registers the wardrobes of one kind and fills those that are open.
  void SetClothClosetList(ClosetType type, Closets list);
  Closets& GetClosetList(ClosetType type) { return ClosetList[type]; }
  /// The n-th wardrobes of both kinds share one lock. One that is not registered is locked.
  bool IsLock(const ClosetComponent* c);
  /// Tells whether the price was paid; no answer for a wardrobe that is open or not registered.
  void TryUnlockCloset(const ClosetComponent* c, engine::Callback<bool> action);

  /// The delete mode, which hides the room player and the laces.
  void SetSortCloth(bool v);
  bool GetSortCloth();
  /// Switches the screen behind a piece that is about to be deleted.
  void SetSortNode(bool v);

  /// Hands the room player to the photo screen.
  void StartPhoto();
  bool IsClosetPhoto();
  /// Saves the chosen shot, leaves the closet and shows the ranking.
  void PhotoOver();

  // Of the room player, or of a slot, whose body is its hanger. Null for none.
  static engine::Node* GetPlayeNodeByPlayerEntity(const Entity* e);
  static engine::Node* GetPlayeRoomByPlayerEntity(const Entity* e);
  static PlayerComponent* GetPlayeCByPlayerEntity(const Entity* e);

  // What hangs in it (ClosetInventory.cpp).
  /// Takes in one piece of the design saved under `clothIndex`, and raises the closet's badge.
  void AddCloth(ClothSubType subType, const std::string& subClothID, const std::string& clothIndex);
  void AddLace(const std::string& laceID);
  /// For good; a waiting piece may take its slot.
  void DeleteClothByClothEntity(Entity* piece);
  void DeleteClothByPlayerEntity(const Entity* slot);
  /// New slots, for a wardrobe to describe.
  Entity* CreatClothPlayerEntity();
  Entity* CreatLacePlayerEntity();
  /// Whether nothing waits for a slot.
  bool AllClothPutIn() const { return FreeClothEntityList.empty(); }
  bool AllLacePutIn() const { return FreeLaceEntityList.empty(); }

  const Entities& GetClothEntityList() const { return ClothEntityList; }
  const Entities& GetFreeClothEntityList() const { return FreeClothEntityList; }
  const Entities& GetClothPlayerEntityList() const { return ClothPlayerEntityList; }
  const Entities& GetLaceEntityList() const { return LaceEntityList; }
  const Entities& GetFreeLaceEntityList() const { return FreeLaceEntityList; }
  const Entities& GetLacePlayerEntityList() const { return LacePlayerEntityList; }
  Entity* GetOneClothEntity(ClothSubType st, std::string_view clothIndex) const;
  /// The slot of a piece or lace, its hanger and the hanger's component; null for none.
  static Entity* GetPlayeEntityByItemEntity(const Entity* item);
  static engine::Node* GetPlayeNodeByClothEntity(const Entity* item);
  static PlayerComponent* GetPlayeCByItemEntity(const Entity* item);
  static ClothSplitData* GetClothSplitDataByEntity(const Entity* piece);
  static std::string GetHangetName(ClothPartType p);

  // What she wears (ClosetWearing.cpp). To put something on, write its entity to the room player's
  // "ClothSubTypeEntity" or "LaceTypeEntity".
  /// Whether every worn piece allows the lace.
  bool CanAddLace(const Entity* lace);
  /// Takes off the pieces that do not allow the lace.
  void CheckClothByLace(const Entity* lace);
  void RemoveAllLace();
  void RemoveAllCloth();

 private:
  void CreatCloakRoomAndPlayer();
  void InitRoomPlayer(engine::Node* player);
  void DoPath();
  void WalkIn();
  /// Empty for a wardrobe that is not registered.
  std::string UnlockKey(const ClosetComponent* c);
  void UnlockSuccess();
  void SortClothingChange();

  void CreateClothEntitys();
  void CreateLaceEntitys();
  void CreateClothNodes();
  void CreateLaceNodes();
  Entity* CreateClothEntityAndInit(ClothSubType subType, const std::string& subClothID,
                                   const std::string& clothIndex);
  Entity* CreateLaceEntityAndInit(StepSubType t, const std::string& laceID);
  Entity* GetFreeClothPlayerEntity(ClothSubType st) const;
  Entity* GetFreeLacePlayerEntity(LaceType t, std::string_view prefabName) const;
  /// True when the piece got a slot. Without a free one it waits.
  bool CreateClothNode(Entity* piece);
  void CreateLaceNode(Entity* lace);
  /// Seats a hanger in the item's slot and hands `hang` a new object of the template `prefabName`.
  /// Nothing is made for an item that has been deleted meanwhile.
  void CreatHangerPlayer(Entity* item, const std::string& hangerName,
                         const std::string& colliderName, const std::string& prefabName,
                         NodeCallback hang);
  /// These serve the last to wait first.
  void PutInFreeCloths();
  void PutInFreeLaces();

  void CreatStartCloth();
  void ClothSubTypeEntityChange();
  void LaceTypeEntityChange();
  void LaceMShoesChange();
  void CheckOtherClothEntity(ClothSubType st);
  void SetClothToPlayerEntity(Entity* piece, ClothSubType st);
  void SetLaceToPlayerEntity(Entity* lace, LaceType t);
  /// These send what is worn of that type, if anything, back to its hanger.
  void ResetToClothEntity(ClothSubType st);
  void ResetToLaceEntity(LaceType t);
  void CheckLaceByCloth(const Entity* piece);
  void CheckNoneCloth();

  Entities ClothEntityList;
  Entities LaceEntityList;
  /// Those that wait for a slot.
  Entities FreeClothEntityList;
  Entities FreeLaceEntityList;
  /// The slots, in the order in which they fill.
  Entities ClothPlayerEntityList;
  Entities LacePlayerEntityList;
  Entity* roomPlayerEntity = nullptr;
  std::map<ClosetType, Closets> ClosetList;
  /// From the start of the entrance turn until the room player has walked in or the room is left.
  bool entering = false;
};
