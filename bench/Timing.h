#pragma once

#include <functional>

/// The real time of one call.
double Seconds(const std::function<void()>& work);

/// The real time of a short piece of work, repeated until that is steady; the median of several
/// such runs.
double SecondsPerCall(const std::function<void()>& work);
