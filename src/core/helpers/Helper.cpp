/*
 * Applies the game's conventions for ID lists, enum names, weighted picks, character skins and
 * picture proportions. TextHelper parses the ranges and RandomHelper makes the draws. GMSkinStr is
 * the one piece of shared state, and while set it replaces the random skin.
 */
#include "core/helpers/Helper.h"

#include <algorithm>

#include "core/helpers/RandomHelper.h"
#include "core/helpers/TextHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::Vec2;

namespace {

/// Far beyond any table; a slip such as "1-2000000000" would use up the memory.
constexpr int64_t kMostIDs = 10'000;

// At aspect 0.5, a size of 200 x 100 becomes 50 x 100 with the height fixed and 200 x 400 with the
// width fixed.
Vec2 WithAspect(Vec2 size, float aspect, bool fixedHeight) {
  return fixedHeight ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
}

}  // namespace

std::vector<std::string> Helper::ListString(std::string_view str) {
  std::vector<std::string> ids;
  if (str.empty()) return ids;
  for (const std::string& entry : engine::Split(str, ';')) {
    const auto range = TextHelper::ParseRange(entry, '-');
    if (!range) continue;
    // A range adds one ID more than the difference of its ends, hence `>=`: "1-10000" just fits an
    // empty list, "0-10000" does not. The limit is on the whole list, and a shorter entry after a
    // refused one may still fit.
    if (std::ssize(ids) + range->second - range->first >= kMostIDs) {
      engine::LogError("\"{}\" makes a list of IDs too long", entry);
      continue;
    }
    for (int64_t id = range->first; id <= range->second; ++id) ids.push_back(std::to_string(id));
  }
  return ids;
}

ItemGroupType Helper::TryToItemGroupType(std::string_view str) {
  return engine::EnumFromName<ItemGroupType>(str).value_or(ItemGroupType::None);
}

StepSubType Helper::TryToStepSubType(std::string_view str) {
  return engine::EnumFromName<StepSubType>(str).value_or(StepSubType::None);
}

int Helper::RandomIntBothByStr(std::string_view v, char c) {
  return RandomHelper::GetRandomCountByStr(v, c);
}

int Helper::GetRandomWeightIndex(const std::vector<int>& WeightList, int TotalW) {
  const int drawn = RandomHelper::RandomIntBoth(1, TotalW);
  // With totals {2, 5, 10}, a draw of 4 stops at 5, which is index 1. A weight of 0 repeats the
  // total before it, so it is never the first one reached. The totals must not fall from one entry
  // to the next.
  const auto reached = std::ranges::find_if(WeightList, [=](int total) { return total >= drawn; });
  return reached == WeightList.end() ? 0 : static_cast<int>(reached - WeightList.begin());
}

int Helper::GetRandomWeightIndex(const WeightData& weightData) {
  return GetRandomWeightIndex(weightData.WeightList, weightData.TotalWeight);
}

std::string Helper::RandomPlayerSkinStr() {
  if (!GMSkinStr.empty()) return GMSkinStr;
  const int skin = RandomHelper::RandomIntBoth(0, 2);
  const int hairStyle = RandomHelper::RandomIntBoth(0, 5);
  const int hairColour = RandomHelper::RandomIntBoth(0, 7);
  return fmt::format("{}-{}-{}", skin, hairStyle, hairColour);
}

void Helper::ResetLocalTransform(Node* item) {
  item->SetLocalPosition(engine::Vec3(0));
  item->SetLocalRotation(engine::kNoRotation);
  item->SetLocalScale(engine::Vec3(1));
}

void Helper::AdaWH(Node* imageNode, float targetW, float targetH, bool FixedH) {
  auto* rect = imageNode->At<engine::RectTransform>(".");
  rect->SetSize(WithAspect(rect->Size(), targetW / targetH, FixedH));
}

void Helper::AdaScale(Node* scaleNode, Node* imageNode, float targetW, float targetH, bool FixedH) {
  const Vec2 size = imageNode->At<engine::RectTransform>(".")->Size();
  // The wanted size over the present one is the factor: from 200 x 100 to 50 x 100 it is 0.25 by
  // 1. Neither side of the present size may be zero.
  scaleNode->SetLocalScale({WithAspect(size, targetW / targetH, FixedH) / size, 1});
}
