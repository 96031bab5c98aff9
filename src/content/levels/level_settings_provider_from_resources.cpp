/*
 * Refuses the three settings requests with the same exception and message, thrown during the call,
 * with the callback left alone. Only `CallbackWithTimeout` ever calls a callback, and it takes the
 * record from its caller.
 */
#include "content/levels/level_settings_provider_from_resources.h"

#include "core/utils/not_implemented_error.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"

namespace Game {

void LevelSettingsProviderFromResources::GetLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                          Callback /*callback*/) {
    throw NotImplementedError(RefusalMessage);
}

void LevelSettingsProviderFromResources::GetStrikeLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                                Callback /*callback*/) {
    throw NotImplementedError(RefusalMessage);
}

void LevelSettingsProviderFromResources::GetHalloweenLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                                   Callback /*callback*/) {
    throw NotImplementedError(RefusalMessage);
}

// The pointer is held across the wait, not the record itself, so the record must stay alive until
// the callback has run.
Routine LevelSettingsProviderFromResources::CallbackWithTimeout(Callback callback, const LevelSettings* settings,
                                                                float delay) {
    co_await Seconds(delay);
    callback(settings);
}

}  // namespace Game
