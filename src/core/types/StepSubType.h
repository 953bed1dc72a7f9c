#pragma once

#include "engine/base/Enum.h"

/// The sub-steps of a level. Paint kinds match ItemGroupType, and lace slots LaceType, by name.
enum class StepSubType {
  None = -1,
  Cloth,
  Color = 10,
  Image,
  ReplaceImage,
  Particle,
  LaceA = 20,
  LaceB,
  LaceC,
  LaceD,
  LaceE,
  LaceF,
  LaceG,
  LaceH,
  LaceI,
  LaceJ,
  LaceK,
  LaceL,
  LaceM,
  LaceN,
  LaceO,
  Require = 50
};
BOOST_DESCRIBE_ENUM(StepSubType, None, Cloth, Color, Image, ReplaceImage, Particle, LaceA, LaceB,
                    LaceC, LaceD, LaceE, LaceF, LaceG, LaceH, LaceI, LaceJ, LaceK, LaceL, LaceM,
                    LaceN, LaceO, Require)
