#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/ClothSubType.h"
#include "core/types/TransType.h"
#include "engine/scene/Component.h"

/// Edits the saved placement of each piece of the current design. The fields can be edited, and the
/// placements hold, only while the toggle "Bones" is off.
class ClothChangeGM : public engine::Component {
 public:
  /// The one constructed last.
  static inline engine::Handle<ClothChangeGM> Ins;

  ClothChangeGM() { Ins = this; }

  /// Builds an item for each piece, unless that was last done for this design.
  void Init();
  /// Fills the items again from the saved placements.
  void RefreshAllItem();

 protected:
  void OnCreate() override;

 private:
  struct PieceItem {
    ClothSubType type;
    engine::Handle<engine::Node> node;
  };

  void AddItem(ClothSubType type);
  void FillItem(const PieceItem& item);
  void FillRow(const PieceItem& item, TransType kind);
  void SwitchBones(bool on);

  engine::Handle<engine::Node> Item;
  std::optional<std::string> lastClothID;
  std::vector<PieceItem> ItemList;
};
