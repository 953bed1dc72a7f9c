#pragma once

#include "core/types/RequireType.h"
#include "core/types/WeightData.h"
#include "engine/base/Json.h"
#include "engine/render/Resources.h"
#include "flow/items/ItemIDs.h"

/// What one client asks for.
struct RequireData {
  explicit RequireData(const engine::Json& row);

  /// Draws a Random client's lists anew; any other's stay.
  void RandomIDList();
  /// Empty for a family that is not asked for.
  const ItemIDs& GetIDList(ItemGroupType type) const;

  std::string ID;
  RequireType ClientType;
  /// The look that the client shows; may be null.
  engine::SpritePtr UIImage;
  /// What a Vip pays for all items, and for each; 0 for other clients.
  int TotalGold = 0;
  int Gold = 0;
  ItemIDsByFamily IDList;

 private:
  /// An entry of "GroupSubCountWeight", such as "Color-5-1,2".
  struct FamilyChoice {
    ItemGroupType family;
    int weight;
    /// How many of its items: a number, or a range joined by ",".
    std::string count;
  };

  void InidFixedData(const engine::Json& row);
  void InitRandomData(const engine::Json& row);

  /// How many families a Random client asks for this time.
  int RandomGroupCount() const;

  /// Position k weighs the chance of k families.
  WeightData GroupCountWeightData;
  std::vector<FamilyChoice> choices_;
};
