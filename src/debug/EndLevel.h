#pragma once

/// Goes from any point of a level to its result, with only the GM screen left standing. False, and
/// no change, between levels.
bool EndLevel();
