#pragma once

#include "Report.h"

/// For 720 x 1280 on the software renderer with 8 cores. A fill is the time for one textured quad
/// over the whole screen, taken in the same run.
namespace budget {

constexpr Budget kMedianFrame{12, "fills"};
constexpr Budget kMedianClosetFrame{25, "fills"};
constexpr Budget kFrameWithoutDrawing{1, "ms"};
constexpr Budget kWorstFrame{50, "ms"};
constexpr Budget kOpeningCloset{1, "s"};
/// Against libmypaint drawing the same dabs in the same run, both timed in whole strokes.
constexpr Budget kDab{0.6, "× libmypaint"};
/// Against a bare write, flush and rename of the same values, as JSON under AES.
constexpr Budget kSavedValue{1.5, "bare"};
constexpr Budget kSavingDesign{150, "ms"};
constexpr Budget kLaunch{1, "s"};
constexpr Budget kLaunchWithDesigns{2, "s"};
constexpr Budget kPeakMemory{350, "MB"};
constexpr Budget kMemoryGrowth{10, "MB"};
/// Resident memory three seconds after a picture was picked for the gallery brush, above what it
/// was before.
constexpr Budget kPickedPictureHeld{20, "MB"};
constexpr Budget kBake{60, "s"};
constexpr Budget kRebuild{15, "s"};
constexpr Budget kCleanBuild{300, "s"};

}  // namespace budget
