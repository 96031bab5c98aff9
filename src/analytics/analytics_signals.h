#pragma once

#include <string>

#include "backend/records/team_description.h"
#include "backend/records/user_description.h"
#include "engine/data/ordered_map.h"

namespace Game {

// The analytics signals, which mostly keep the user properties current.

/// The challenge button moved on to a new challenge.
struct AnalyticsChallengeSerialNumberChangedSignal {};

/// The player's progress reached a level: by a win, or by a cloud save.
struct AnalyticsLevelProgressSignal {
    int Level = 0;
};

struct AnalyticsSetTeamInfoSignal {
    TeamDescription Team;
};

struct AnalyticsSetUserInfoSignal {
    UserDescription User;
};

/// No component sends it yet; its receivers may subscribe all the same.
struct AnalyticsMessageCountIncreaseSignal {};

/// The attribution service told how the player came to the game.
struct AppsFlyerConversionDataReceived {
    Engine::OrderedMap<std::string, std::string> Properties;
};

/// The conversion data received were stored.
struct AppsFlyerConversionDataUpdated {};

/// A push message arrived or was opened. No component sends it yet.
struct RemoteMessageReceived {
    bool NotificationOpened = false;
    std::string NotificationData;
    std::string NotificationTag;
};

/// The crash and analytics service is ready. No component sends it yet.
struct FirebaseInitializedSignal {};

/// Another watched ad was counted.
struct AdWatchedCountUpdated {};

/// The coins fell low, and it was reported.
struct LowOnCoinsSignal {};

struct MedalUpdatedSignal {
    long long MedalCount = 0;
};

}  // namespace Game
