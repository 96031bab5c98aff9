#pragma once

#include <memory>

#include "config/liveops/player_profile.h"
#include "services/liveops/live_ops_client.h"

namespace Game {

/// The live-ops client's record of a game event.
using EventInfo = Services::LiveOpsEvent;
using InitializedResponseData = Services::InitializedResponseData;

/// The live-ops service ended a game event.
struct BalancyEventDeactivatedSignal {
    EventInfo Event;
};

/// The live-ops service started a game event.
struct BalancyNewEventActivatedSignal {
    EventInfo Event;
};

/// The live-ops data are ready and the player's profile has loaded; fired once a run.
struct BalancySmartObjectsInitializedSignal {
    std::shared_ptr<PlayerProfile> Profile;
};

/// The cross-promotion's state, texts or pictures changed.
struct PromoGameEventUpdateSignal {};

/// The live-ops texts are read in the new language.
struct BalancyLocalizationChangedSignal {};

/// The live-ops client's ready answer, at the start and after each refresh of its data; readers check `Success`.
struct BalancyInitializedSignal {
    InitializedResponseData Response;
};

/// After the live-ops service delivered a background image.
struct BackgroundSpriteLoadedSignal {};

/// The live-ops client has read its data.
struct BalancyDictionariesReadySignal {};

}  // namespace Game
