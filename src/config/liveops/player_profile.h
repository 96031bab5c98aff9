#pragma once

#include <memory>
#include <optional>

#include "core/prelude.h"

namespace Game {

/// The player as the live-ops service's segments see them.
struct PlayerInfo {
    std::string economy;
    std::string gameLanguage;
    int countryTier = 0;
    std::string afCampaign;
    std::string abTestBalance;

    void Describe(Fields& fields);
};

/// The game version and settings with which the profile was last brought up to date.
struct StartVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int revisionVersion = 0;
    int qARevisionVersion = 0;
    std::string fullVersion;
    std::string gameVersion;
    std::string remoteSettingsVersion;
    std::string levelGroup;

    void Describe(Fields& fields);
};

/// How far the player has come with the cross-promotions.
struct PromoGameEventState {
    enum class EventActivityState { None, EventActive, RewardRequired };

    /// The promotions that have paid their reward.
    std::vector<std::string> openedGames;
    EventActivityState eventActivityState = EventActivityState::None;
    /// The running promotion's event; 0 for none.
    int activeEventId = 0;

    void Describe(Fields& fields);
};

struct EventsState {
    PromoGameEventState promoGameEventState;

    void Describe(Fields& fields);
};

/// The game's profile in the live-ops service, kept on the device and with the service. One instance is shared by
/// all who change it, and `BalancyManager::SaveProfile` stores it.
struct PlayerProfile {
    /// Absent in a profile that the service made without it.
    std::optional<PlayerInfo> playerInfo;
    StartVersion startVersion;
    EventsState eventsState;

    void Describe(Fields& fields);
};

}  // namespace Game
