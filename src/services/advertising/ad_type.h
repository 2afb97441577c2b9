#pragma once

#include "prelude.h"

namespace services {

/// The format of an ad, as adapters and analytics know it.
enum class EAdType { NONE, INTERSTITIAL, REWARDED, BANNER };
ENGINE_ENUM(EAdType, NONE, INTERSTITIAL, REWARDED, BANNER)

/// The kind of ad that a screen asks for.
enum class AdType { None, Interstitial, Rewarded };
ENGINE_ENUM(AdType, None, Interstitial, Rewarded)

} // namespace services
