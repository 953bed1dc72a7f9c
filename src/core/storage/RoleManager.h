#pragma once

#include "core/registry/Singleton.h"
#include "core/types/ClothDataType.h"
#include "core/types/ClothSubType.h"
#include "core/types/ModeType.h"
#include "engine/render/Resources.h"

namespace engine {
class Node;
}

/// The player's profile: gold, stars, unlocked modes and saved designs.
///
/// A design is named by its garment's ID, or "ClosetPhoto", and an index that is never given out
/// twice. Its values lie in the save, and its pictures in PNG files beside that; the operations on
/// designs are defined in gallery/designs/.
class RoleManager : public Singleton<RoleManager> {
 public:
  int GetGold() const;
  void AddGold(int count, bool nocallback = false);
  /// Announces "Gold" with no value, so that its displays catch up with a silent change.
  void CallbackGold();

  int GetAllStar() const;
  void AddAllStar(int count);

  bool GetModeUnlock(ModeType modeType, bool def = false) const;
  void SetModeUnlock(ModeType modeType, bool v);
  bool GetIsNewMode(ModeType modeType, bool def = false) const;
  void SetIsNewMode(ModeType modeType, bool v);

  /// Saves the level's design with PhotoTex, its stars, first hearts and painted pieces, and hands
  /// the pieces to the closet. An empty ID stands for the current garment.
  void AddSaveData(std::string clothID = {});
  /// Saves PhotoTex as a design without stars or pieces.
  void SaveClosetData();
  /// Takes the design off the list and deletes its photo; its pieces stay in the closet.
  void ClearSaveData(const std::string& clothID, const std::string& clothIndex);

  /// Index to garment ID, in the order of saving.
  engine::Json GetRankClothIDList() const;
  void SaveRankClothIDList(engine::Json designs);
  /// Gives out the next index.
  std::string GetRankClothIndex();
  void RankClothListAdd(const std::string& clothID, const std::string& clothIndex);
  void RankClothListRemove(const std::string& clothIndex);
  /// Design index to piece ID, for the saved pieces of one sub type.
  engine::Json GetClothSubList(ClothSubType type) const;
  std::optional<std::string> GetClothSubID(ClothSubType type, const std::string& clothIndex) const;
  void SaveClothSubList(ClothSubType type, engine::Json pieces);
  void ClothSubListAdd(ClothSubType type, const std::string& subID, const std::string& clothIndex,
                       bool noCall = false);
  void ClothSubListRemove(ClothSubType type, const std::string& clothIndex, bool noCall = false);

  static std::string GetClothDataKey(const std::string& clothID, const std::string& clothIndex,
                                     ClothDataType type);
  int GetClothDataV(const std::string& clothID, const std::string& clothIndex, ClothDataType type,
                    int def = 0) const;
  /// A null `v` stores the value's own key.
  void SetClothDataV(const std::string& clothID, const std::string& clothIndex, ClothDataType type,
                     engine::Json v, bool noCall = false);
  void AddClothDataV(const std::string& clothID, const std::string& clothIndex, ClothDataType type,
                     int add, bool noCall = false);
  void RemoveClothDataV(const std::string& clothID, const std::string& clothIndex,
                        ClothDataType type, bool noCall = false);
  /// Every design's values, by their keys.
  engine::Json GetClothDataList() const;
  void SaveClothDataList(engine::Json values);
  engine::Json GetClothDataByKey(const std::string& key, engine::Json def = {}) const;
  void SetClothDataByKey(const std::string& key, engine::Json value, bool noCall = false);
  void RemoveClothDataByKey(const std::string& key, bool noCall = false);
  /// The rivals' hearts and the player's likes.
  engine::Json GetRankDataByKey(const std::string& key, engine::Json def = {}) const;
  void SetRankDataByKey(const std::string& key, engine::Json value, bool noCall = false);

  // Each read makes a new texture that bears the picture's name; null when it is missing or
  // damaged.
  engine::TexturePtr GetRankClothIconSprite(const std::string& clothID,
                                            const std::string& clothIndex) const;
  /// The figure alone, from the newest scene-mode design of that garment.
  engine::TexturePtr GetSceneClothIconSprite(const std::string& clothID) const;
  /// The painting on part `i` of a piece, counted from 1.
  engine::TexturePtr GetSubClothMaterialSprite(ClothSubType type, const std::string& subID,
                                               const std::string& clothIndex, int i) const;
  engine::TexturePtr GetTexture(const std::string& spriteName) const;
  static std::string GetSceneClothIconName(const std::string& clothID);
  static std::string GetSubClothMaterialSpriteName(ClothSubType type, const std::string& subID,
                                                   const std::string& clothIndex, int i);
  /// False for a null texture and when the file could not be written.
  bool SaveTextureData(const std::string& spriteName, const engine::TexturePtr& texture);
  bool SavePhotoTexture(const std::string& spriteName) {
    return SaveTextureData(spriteName, PhotoTex);
  }
  /// Writes FadePhotoTex, if any, and then announces "ClothSceneIcon" with the garment's ID.
  void SaveSceneClothIconTexture(const std::string& spriteName, const std::string& clothID);
  /// Writes the main texture of the first renderer at or below `item`.
  void SaveSubClothMaterialTex(const std::string& spriteName, engine::Node* item);
  void DeleteTextureData(const std::string& spriteName);

  /// See ScreenShot::StartScreenShot.
  void StartScreenShot(engine::Callback<engine::TexturePtr, engine::TexturePtr> callback,
                       bool second);

  /// The shot that the player chose, until the result screen lets go of it.
  engine::TexturePtr PhotoTex;
  /// Its scene picture, only during the save that follows the choice.
  engine::TexturePtr FadePhotoTex;

 private:
  void ListDesign(const std::string& clothID, const std::string& clothIndex);
  void SaveClothMaterialData(const std::string& clothID, const std::string& clothIndex);
};
