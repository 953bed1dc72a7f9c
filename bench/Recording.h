#pragma once

#include <functional>
#include <string>

#include "Report.h"
#include "playtest/FrameTimes.h"

class Journey;

/// Draws and times every frame that `play` runs.
FrameTimes Record(Journey& game, const std::function<void()>& play);

/// Runs frames until a finger would reach the control whose path contains `part`.
void AwaitControl(Journey& game, const std::string& part);

/// The row "median frame, `scene`".
void AddMedianFrame(Report& report, const std::string& scene, const FrameTimes& times,
                    Budget budget);
/// The row "peak memory, `scene`", for the game's run so far.
void AddPeakMemory(Report& report, const std::string& scene, Journey& game);
