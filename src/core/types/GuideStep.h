/*
 * Numbers the tutorial steps in two runs, 0 to 5 and 10 to 18.
 */
#pragma once

#include "engine/base/Enum.h"

/// The tutorial steps, saved by number.
enum class GuideStep {
  None,
  Cloth,
  Color,
  Image,
  ReplaceImage,
  Photo,
  Start = 10,
  ModeChoose,
  ModeChoose2,
  ReplaceImageBursh,
  Next,
  Require1,
  Require2,
  Closet,
  // Append after this step: one inserted between Start and here would shift numbers already saved.
  ModeChoosePub
};
BOOST_DESCRIBE_ENUM(GuideStep, None, Cloth, Color, Image, ReplaceImage, Photo, Start, ModeChoose,
                    ModeChoose2, ReplaceImageBursh, Next, Require1, Require2, Closet, ModeChoosePub)
