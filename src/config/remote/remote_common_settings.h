#pragma once

#include <filesystem>

#include "core/prelude.h"

namespace Game {

/// Switches of the whole game that the server may turn.
struct RemoteCommonSettings {
    static constexpr const char* KeyAnalyticsForTiers = "analytics_for_tier_2_3";

    /// Analytics events go out for players of every country tier.
    bool AnalyticsForTiers = false;

    /// Nothing for text that is not JSON.
    static std::optional<RemoteCommonSettings> FromJSON(std::string_view text);
    std::string ToJSON() const;
    /// Throws when the file cannot be written.
    void Save(const std::filesystem::path& path) const;
};

}  // namespace Game
