#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "flow/items/ItemIDs.h"

struct RequireData;

/// Fills a bar for each craft, one after another: by how much of the client's wish was met or,
/// where the client asked for nothing, by how many items were used.
class GradeComponent : public engine::Component {
 public:
  /// The finished share of what is required of those families; nothing when that is nothing.
  static std::optional<float> GetFinishdP(const RequireData& data, const ItemFamilies& types);
  void ChangeNodeBar(engine::Node* node, float p);
  void Describe(engine::Fields& fields) override;

  /// A bar that would be empty is filled at random between these.
  float min = 0.2f;
  float max = 0.9f;
  /// Seconds before the first bar, and for each.
  float DelayAniTime = 0.5f;
  float AniTime = 0.5f;
  /// The items used that fill a bar.
  int ColorFullScoreCount = 4;
  int ImageFullScoreCount = 4;
  int BuffFullScoreCount = 4;

 private:
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }
  void Grade(size_t craft);
  engine::Node* BarNode(size_t craft) const;
};
