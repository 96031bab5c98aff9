#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "server/content_folder.h"

namespace Server {

/// The live-ops service's data as the operator keeps them in the content folder's "liveops/", read anew for every
/// call, so that an edit reaches each game at its next refresh:
///
/// - "game.json": the game's settings documents by kind, {"Backgrounds": [...], "RateWindows": [...],
///   "BoosterChests": [...]};
/// - "ads.json": the ad documents by kind, {"AdSegmentations": [...], "AdConfigs": [...], "BoosterRewards": [...]};
/// - "offers.json": {"Offers": [{"id", "name", "priceUsd", "discount", "start", "end"}]};
/// - "events.json": {"Events": [{"intId", "name", "kind", "start", "end", "data"}]}, dates in ISO 8601 UTC;
/// - "segments.json": {"Segments": [{"id", "name", "minLevel", "maxLevel"}]}, levels counted from 1;
/// - "ab_tests.json": {"Tests": [{"name", "variants": [{"name", "weight"}]}]}.
class LiveOpsData {
public:
    explicit LiveOpsData(ContentFolder content) : _content(std::move(content)) {}

    /// Every settings document, by kind.
    Engine::Json ReadDocuments() const;
    /// What runs at `now` (milliseconds since 1970): the offers and events whose time has come and not passed.
    Engine::Json ListActive(std::string_view file, std::string_view member, std::int64_t now) const;
    /// Each segment with whether a player of that level is in it.
    Engine::Json ListSegments(int level) const;
    /// The variant of each test that the player is in, the same at every call while the test keeps its variants.
    Engine::Json AssignTests(std::string_view profileId) const;

private:
    Engine::Json Read(std::string_view file) const;

    ContentFolder _content;
};

}  // namespace Server
