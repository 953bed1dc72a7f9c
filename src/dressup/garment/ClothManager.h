#pragma once

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "core/types/StoreKeyLocal.h"
#include "core/types/TransType.h"
#include "dressup/catalogue/ClothData.h"
#include "engine/base/Color.h"

namespace engine {
class Node;
class SkinnedMeshRenderer;
}  // namespace engine

/// The catalogue of garment designs and pieces, the garment that the level's character wears, and
/// the developers' placements of pieces.
class ClothManager : public Singleton<ClothManager> {
 public:
  void Init() override;

  /// Null for no ID and, with a line in the log, for an unknown one.
  ClothData* GetData(const std::optional<std::string>& ID);
  /// By position in the table; null out of range.
  ClothData* GetData(int index);
  /// The current design.
  ClothData* GetData() { return GetData(GetClothID()); }
  /// Null, with a line in the log, when there is no such piece.
  ClothSplitData* GetSplitData(std::string_view ID, ClothSubType type);
  /// Every record, in table order.
  std::deque<ClothData>& ClothDataConfig();
  std::deque<ClothSplitData>& ClothSplitDataConfig();

  /// The mode's default until one is set; nothing once none was set.
  std::optional<std::string> GetClothID() const;
  std::string GetDefaultClothID() const;
  /// Announces "ClothID", which from the Cloth step on dresses the character afresh.
  void SetClothID(const std::optional<std::string>& ID);
  /// The piece being worked on: the design's first until one is set, and None without a design.
  ClothSubType GetClothSubType();
  void SetClothSubType(ClothSubType type);

  void Start();
  void StepBack() {}
  void StepOver() {}
  /// Ends the game; it drops every listener of "ClothID", whoever bound it.
  void ClearAll();
  /// Replaces the character's pieces with clean ones of the current design.
  void ClothIDChange();
  void CreateClothEntity(const std::string& prefabName, ClothSubType type,
                         const ClothSplitData* piece);

  // A tag and a sub type name an item list that holds one piece. It still names the last piece of
  // a sub type that the current design lacks.
  void AddClothItem(ClothSubType type, engine::Node* item, std::string_view tag);
  engine::Node* GetClothItem(ClothSubType type, std::string_view tag = StoreKeyLocal::ClothEntity);
  /// The piece's renderers, and the nodes of its main part; empty when there is no piece.
  std::vector<engine::SkinnedMeshRenderer*> GetClothSplitItem(
      ClothSubType type, std::string_view tag = StoreKeyLocal::ClothEntity);
  std::vector<engine::Node*> GetClothSplitItems(ClothSubType type,
                                                std::string_view tag = StoreKeyLocal::ClothEntity);
  /// Returns the objects of the list `tag` to the pool, each piece with its own materials.
  void ClearClothItem(const std::string& tag);
  void ResetClothMaterial();

  /// Whether pieces follow the body's bones; otherwise the placements below position them.
  bool GetBones() const;
  void SetBones(bool t);
  // Saved for each character, design and sub type.
  engine::Vec3 GetClothTrans(ClothSubType clothType, TransType type) const;
  void SetClothTrans(ClothSubType clothType, TransType type, engine::Vec3 v);
  void ClearClothTrans(ClothSubType clothType, TransType type);
  /// Sets that part of the local placement of the current garment's piece, if there is one.
  void ChangeTransform(ClothSubType clothType, TransType type, engine::Vec3 v);
  std::string CGetName(ClothSubType clothType, TransType type) const;
  static std::string CGetDefaultTrans(TransType type);

  /// The tint of new pieces and surfaces when painting flat.
  engine::Color ClothColor;

 private:
  void ShowBaseImages(ClothSubType type, const ClothSplitData& piece);

  engine::Json splitconfig;
  RecordCache<ClothData> clothDataConfig{"ClothID Erro:"};
  std::deque<ClothSplitData> clothSplitDataConfig;
};
