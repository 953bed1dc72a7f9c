#pragma once

#include "engine/base/Enum.h"

/// The slots in which a character wears one lace each.
enum class LaceType {
  None,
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
  LaceO
};
BOOST_DESCRIBE_ENUM(LaceType, None, LaceA, LaceB, LaceC, LaceD, LaceE, LaceF, LaceG, LaceH, LaceI,
                    LaceJ, LaceK, LaceL, LaceM, LaceN, LaceO)
