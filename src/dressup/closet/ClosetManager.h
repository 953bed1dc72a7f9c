#pragma once

#include <string>

#include "core/registry/Singleton.h"
#include "core/types/ClothSubType.h"

/// The cloakroom, whose wardrobes hold every saved piece and unlocked lace.
class ClosetManager : public Singleton<ClosetManager> {
 public:
  /// Takes in one piece of the design saved under `clothIndex`.
  void AddCloth(ClothSubType subType, const std::string& subClothID, const std::string& clothIndex);

  bool IsClosetPhoto() const;
  /// Saves the chosen shot, leaves the closet and shows the ranking.
  void PhotoOver();
  /// Puts a newly unlocked lace on its stand, once the room has been built.
  void AddLace(const std::string& laceID);
};
