/*
 * Binds the profile's fields to the keys they are stored under, nested from PlayerProfile down to
 * the promotion state. The keys belong to the stored form: renaming one would cut the game off
 * from values already kept under the old name.
 */
#include "config/liveops/player_profile.h"

#include "engine/data/fields.h"

namespace Game {

void PlayerInfo::Describe(Fields& fields) {
    fields("economy", economy);
    fields("gameLanguage", gameLanguage);
    fields("countryTier", countryTier);
    fields("afCampaign", afCampaign);
    fields("abTestBalance", abTestBalance);
}

void StartVersion::Describe(Fields& fields) {
    fields("majorVersion", majorVersion);
    fields("minorVersion", minorVersion);
    fields("revisionVersion", revisionVersion);
    fields("qARevisionVersion", qARevisionVersion);
    fields("fullVersion", fullVersion);
    fields("gameVersion", gameVersion);
    fields("remoteSettingsVersion", remoteSettingsVersion);
    fields("levelGroup", levelGroup);
}

void PromoGameEventState::Describe(Fields& fields) {
    fields("openedGames", openedGames);
    fields("eventActivityState", eventActivityState);
    fields("activeEventId", activeEventId);
}

void EventsState::Describe(Fields& fields) {
    fields("promoGameEventState", promoGameEventState);
}

void PlayerProfile::Describe(Fields& fields) {
    // Unlike the two parts below, this one is optional, so readers must check that it holds a
    // value.
    fields("playerInfo", playerInfo);
    fields("startVersion", startVersion);
    fields("eventsState", eventsState);
}

}  // namespace Game
