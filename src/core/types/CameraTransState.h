#pragma once

#include "engine/base/Enum.h"

/// The named placements of camera and character. A step or garment page selects the one of its
/// name.
enum class CameraTransState {
  None,
  Ready,
  Enter,
  Cloth,
  Bra = 10,
  Bra1,
  Bra2,
  Bra3,
  BraB1,
  BraB2,
  BraB3,
  Briefs = 20,
  Briefs1,
  Briefs2,
  Briefs3,
  Skirt = 25,
  Skirt1,
  Skirt2,
  Jumpsuits = 30,
  Jumpsuits1,
  Jumpsuits2,
  Jumpsuits3,
  Gilet = 40,
  Gilet1,
  Gilet2,
  Pants = 45,
  Pants1,
  Pants2,
  Buff = 50,
  Show,
  End,
  Photo,
  ClosetReady,
  ClosetEnter,
  ClosetEnd
};
BOOST_DESCRIBE_ENUM(CameraTransState, None, Ready, Enter, Cloth, Bra, Bra1, Bra2, Bra3, BraB1,
                    BraB2, BraB3, Briefs, Briefs1, Briefs2, Briefs3, Skirt, Skirt1, Skirt2,
                    Jumpsuits, Jumpsuits1, Jumpsuits2, Jumpsuits3, Gilet, Gilet1, Gilet2, Pants,
                    Pants1, Pants2, Buff, Show, End, Photo, ClosetReady, ClosetEnter, ClosetEnd)
