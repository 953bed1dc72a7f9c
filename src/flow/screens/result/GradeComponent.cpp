/*
 * Empties the craft bars when the node is enabled and then grades them one after another through
 * delayed calls. Each grade turns the met part of the client's wish, or else the count of used
 * items, into a share from which ChangeNodeBar animates the bar. Disabling the node cancels the
 * grades still waiting.
 */
#include "flow/screens/result/GradeComponent.h"

#include "core/registry/SC.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "flow/require/RequireManager.h"
#include "flow/screens/result/Crafts.h"

namespace {

/// Stops the bar and empties it; null when the node has none.
engine::Image* EmptiedBar(const engine::Node* node) {
  auto* bar = node->Find<engine::Image>("Bar/ImageBar");
  if (!bar) return nullptr;
  // A tween left from an earlier showing would go on writing fillAmount over the zero.
  engine::KillTweens(bar);
  bar->fillAmount = 0;
  return bar;
}

}  // namespace

void GradeComponent::Describe(engine::Fields& fields) {
  fields.Add("min", min).Add("max", max).Add("DelayAniTime", DelayAniTime).Add("AniTime", AniTime);
  fields.Add("ColorFullScoreCount", ColorFullScoreCount);
  fields.Add("ImageFullScoreCount", ImageFullScoreCount);
  fields.Add("BuffFullScoreCount", BuffFullScoreCount);
}

engine::Node* GradeComponent::BarNode(size_t craft) const {
  return GetNode()->At("Type")->At(kCrafts[craft].name);
}

void GradeComponent::OnEnable() {
  for (size_t craft = 0; craft < kCrafts.size(); ++craft) {
    EmptiedBar(BarNode(craft));
    // With the default times the bars start after 0.5, 1 and 1.5 seconds, each as the one before
    // it ends.
    CallAfter(DelayAniTime + AniTime * float(craft), [this, craft] { Grade(craft); });
  }
}

void GradeComponent::Grade(size_t craft) {
  auto* require = SC::GetC<RequireManager>();
  const ItemFamilies& families = kCrafts[craft].families;
  const RequireData* wish = require->GetRequireData();
  std::optional<float> share;
  if (wish && wish->ClientType != RequireType::Nothing) share = GetFinishdP(*wish, families);
  if (!share) {
    // The order of this array must match kCrafts, since `craft` indexes both.
    const int full =
        std::array{ColorFullScoreCount, ImageFullScoreCount, BuffFullScoreCount}[craft];
    // Three items used of a full count of 4 give 0.75; the floor of 1 keeps a count of 0 from
    // dividing by zero.
    share = float(require->GetUseItemCount(families)) / float(std::max(full, 1));
  }
  ChangeNodeBar(BarNode(craft), *share);
}

std::optional<float> GradeComponent::GetFinishdP(const RequireData& data,
                                                 const ItemFamilies& types) {
  int listed = 0;
  int finished = 0;
  for (const ItemGroupType type : types) {
    for (const std::string& id : data.GetIDList(type)) {
      ++listed;
      finished += SC::GetC<RequireManager>()->CheckRequireFinished(type, id);
    }
  }
  // Nothing listed differs from nothing finished: the first makes Grade count items instead, the
  // second is a share of 0.
  if (listed == 0) return std::nullopt;
  return float(finished) / float(listed);
}

void GradeComponent::ChangeNodeBar(engine::Node* node, float p) {
  engine::Image* bar = EmptiedBar(node);
  if (!bar) return;
  // A share of 0 takes the random fill, and 5 items of 4, a share of 1.25, stop at a full bar.
  p = p <= 0 ? engine::Random::Float(min, max) : std::min(p, 1.f);
  if (AniTime <= 0) {
    bar->fillAmount = p;
  } else {
    engine::TweenValue(bar, 0, p, AniTime, [bar](float fill) {
      bar->fillAmount = fill;
    }).SetId("Bartemp" + node->Name());
  }
}
