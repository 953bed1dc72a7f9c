#pragma once

#include <string>

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "core/types/ModeType.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "gallery/background/MapData.h"

/// The picture behind the stage and every photo, and the backgrounds that the player can buy and
/// choose. Whatever changes the picture does nothing in a scene without a MapBG.
class MapManager : public Singleton<MapManager> {
 public:
  void Init() override;

  /// From here to ClearAll, a level or a closet photo, the stage follows the player's choice, if
  /// GameSetting::ChangePhotoBG.
  void Start();
  void ClearAll();

  /// Null for "" and "Null"; an unknown ID is logged too. A record lives as long as the manager.
  const MapData* GetData(const std::string& id);
  /// The chosen background.
  const MapData* GetData();
  const MapData* GetDataByIndex(int index);
  int Count() const;
  /// The records built so far.
  const std::deque<MapData>& DataConfig() { return dataConfig.Records(); }

  /// The first row until the player has chosen; empty without rows.
  std::string GetNowMapBGID() const;
  std::string GetDefaultBGID() const { return IdAt(0); }
  void SetNowMapBGID(const std::string& itemID, bool nocallback = false);

  bool IsUnlock(const std::string& itemID, const std::string& priceID) const;
  /// Does nothing when the player cannot pay.
  void UnlockItem(const std::string& itemID, const std::string& priceID);
  void SaveUnlockData(const std::string& itemID, bool unlock, bool nocall = false);

  void ChangeBG(engine::TexturePtr tex);
  /// An empty ID stands for the chosen background.
  void ChangeBG(const std::string& id);
  /// The row that bears the mode's name.
  void ChangeBG(ModeType mode);
  void RandomBG();
  /// Draws and readies the picture that the next `RandomBG` takes; ClearAll forgets it.
  void ReadyRandomBG();
  void BaseBG();
  void ChangeBGColor(engine::Color color);
  void ChangeMaterial(engine::Shader shader);
  engine::MaterialPtr MapMaterial() const;

  /// The main camera's scale at the world's height `y`.
  static float PiexlsPerUnit(float y);
  static float UnitsPerPixel(float y);

  /// While set, it is shown in place of every picture asked for.
  engine::TexturePtr GMBG;

 private:
  void BGIDChange();
  /// Empty outside the table.
  std::string IdAt(int index) const;

  RecordCache<MapData> dataConfig{"MapID Erro:"};
};
