#pragma once

/// Goes from any point of a level to its result, with only the GM screen left standing. A level
/// that has reached its result stays as it is. False, and no change, between levels.
bool EndLevel();
