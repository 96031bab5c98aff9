#pragma once

namespace Game {

/// How much a country's players are worth to advertisers, best first.
enum class ECountryTier { Tier1 = 1, Tier2, Tier3 };

}  // namespace Game
