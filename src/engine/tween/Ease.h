#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// How a change is spread over its time. "In" starts slowly and "Out" ends slowly; Back overshoots
/// a little, Elastic swings about the end, and Step holds the start until the very end.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Step
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InBack, OutBack, OutElastic, OutBounce, Step)

/// The share of the change made after the share `t` of the time: exactly 0 up to 0, and 1 from 1.
float Eased(Ease ease, float t);

}  // namespace engine
