#pragma once

#include <string>

/// The requester's side of a rewarded advert. Two requesters that listen at the same time must not
/// share an advert ID.
namespace RewardedAd {

enum class Outcome { NotMine, Rewarded, Unrewarded };

/// Shows an advert in the name of `adID`; false, and nothing happens, when none is ready.
bool Request(const std::string& adID);

/// For a listener of the player's "onAdClosed": what the advert that closed means for `adID`.
Outcome OutcomeFor(const std::string& adID);

}  // namespace RewardedAd
