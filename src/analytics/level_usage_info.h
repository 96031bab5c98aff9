#pragma once

#include <set>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// The pre-level boosters of a level that were not in their unlimited time, with the sum of their unit prices.
struct BoosterUsedInfo {
    std::set<BoosterType> Info;
    int Price = 0;

    /// "boost_{kind}_used": 1 for each used kind, then 0 for each of the five finite kinds not used.
    Engine::Json ToAnalyticsDictionary() const;
};

/// The pre-level boosters of a level that were in their unlimited time.
struct TimeBoosterUsedInfo {
    std::set<BoosterType> Info;

    /// "time_boost_{kind}_used", as for the finite boosters.
    Engine::Json ToAnalyticsDictionary() const;
};

/// The uses of each bonus in a level, with their worth in coins.
struct BonusUsedInfo {
    Engine::OrderedMap<BonusType, int> Info;
    int Price = 0;

    /// "bonus_{kind}_used": the use count of each used kind, then 0 for each of the four kinds not used.
    Engine::Json ToAnalyticsDictionary() const;
};

}  // namespace Game
