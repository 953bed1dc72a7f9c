/*
 * Averages the channel coverage of paintable textures and remembers the last result to detect a
 * change.
 */
#include "paint/emitters/MyChannelCounter.h"

#include "engine/painting/PaintableTexture.h"
#include "engine/scene/Node.h"

using engine::Vec4;

Vec4 MyChannelCounter::MyGetRatioRGBA(const std::optional<Counters>& counters) {
  Vec4 sum(0);
  int count = 0;
  for (const ChannelCounter* counter : counters ? *counters : All()) {
    if (!counter) continue;
    ++count;
    // An empty counter adds nothing but still counts in the mean: shares of 0.5 and an empty
    // counter give 0.25. Null counters don't count.
    if (counter->Total() > 0) sum += Vec4(counter->Counts()) / float(counter->Total());
  }
  return count > 0 ? sum / float(count) : sum;
}

bool MyChannelCounter::UpdateCount() {
  const Vec4 ratio = MyGetRatioRGBA();
  engine::LogDebug("({}, {}, {}, {})", ratio.r, ratio.g, ratio.b, ratio.a);
  return std::exchange(RGBA, ratio) != ratio;
}

void MyChannelCounter::OnCreate() {
  if (!watched) watched = GetNode()->Get<engine::PaintableTexture>();
}
