#pragma once

/// Acts on the first of these keys that went down in this frame:
///   L  shows an interstitial advert, and reports a rewarded one as loaded;
///   C  reports a rewarded advert as closed;
///   R  draws a new requirement;
///   M  offers gold for an advert.
void HandleDebugKeys();
