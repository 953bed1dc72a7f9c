#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/ItemGroupType.h"
#include "core/types/StepSubType.h"
#include "core/types/WeightData.h"

namespace engine {
class Node;
}

/// The helpers that know the game's own conventions.
class Helper {
 public:
  /// The IDs of a list such as "1-3;5". A range includes both ends and is empty when it runs
  /// backwards; an entry that is no number, or goes beyond 10,000 IDs, is logged and skipped.
  static std::vector<std::string> ListString(std::string_view str);
  /// None when no member has that name.
  static ItemGroupType TryToItemGroupType(std::string_view str);
  static StepSubType TryToStepSubType(std::string_view str);

  /// From a number, or two joined by `c`, both included; 0 for an empty text.
  static int RandomIntBothByStr(std::string_view v, char c = '-');
  /// An index, each as likely as its weight. `WeightList` holds running totals. 0 without weight.
  static int GetRandomWeightIndex(const std::vector<int>& WeightList, int TotalW);
  static int GetRandomWeightIndex(const WeightData& weightData);
  /// "skin-hairStyle-hairColour", such as "2-5-7"; GMSkinStr while that is set.
  static std::string RandomPlayerSkinStr();

  static void ResetLocalTransform(engine::Node* item);
  /// Gives the node's rectangle the aspect targetW : targetH, keeping its height or else its width.
  static void AdaWH(engine::Node* imageNode, float targetW, float targetH, bool FixedH);
  /// The same correction, made by scaling `scaleNode`.
  static void AdaScale(engine::Node* scaleNode, engine::Node* imageNode, float targetW,
                       float targetH, bool FixedH);

  /// The developers' skin for every new character; empty for none.
  static inline std::string GMSkinStr;
};
