#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"

namespace Game {

/// A kind of analytics event that a topic declares in its own source, beside the code that reports it, so that the
/// operations of `IGameAnalytics` stop growing with every topic. Its name joins the list of declared kinds as the
/// program starts. The names are what the services receive: never change one.
///
///     const AnalyticsEventKind storageLifeUsed{"storage_life_used"};
///     _gameAnalyticsGroup->Track({storageLifeUsed, {{"count", 2}, {"level", 14}}});
class AnalyticsEventKind {
public:
    explicit AnalyticsEventKind(std::string_view name);
    AnalyticsEventKind(const AnalyticsEventKind&) = delete;
    AnalyticsEventKind& operator=(const AnalyticsEventKind&) = delete;

    std::string_view Name() const { return _name; }

    /// The name of every declaration in the program, a name declared twice twice, in no particular order.
    static const std::vector<std::string_view>& Declared();

private:
    std::string_view _name;
};

/// One event of a declared kind, with its parameters in the order given.
struct TrackedEvent {
    const AnalyticsEventKind& Kind;
    Engine::OrderedMap<std::string, Engine::Json> Parameters;
};

}  // namespace Game
