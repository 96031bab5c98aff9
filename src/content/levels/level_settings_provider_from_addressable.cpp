/*
 * Serves the three kinds of levels through one `Request`, which differs between them only by the
 * key prefix. It waits for the content start-up, then runs the lookup as a routine, so the caller
 * gets its record through the callback and must not count on having it when the call returns.
 */
#include "content/levels/level_settings_provider_from_addressable.h"

#include "content/bundles/addressable_manager.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"

namespace Game {

void LevelSettingsProviderFromAddressable::GetLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) {
    Request(level, levelGroup, "", std::move(callback));
}

void LevelSettingsProviderFromAddressable::GetStrikeLevelSettings(int level, GameLevelGroup levelGroup,
                                                                  Callback callback) {
    Request(level, levelGroup, LevelSettingsLookup::StrikePrefix, std::move(callback));
}

void LevelSettingsProviderFromAddressable::GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup,
                                                                     Callback callback) {
    Request(level, levelGroup, LevelSettingsLookup::HalloweenPrefix, std::move(callback));
}

void LevelSettingsProviderFromAddressable::Request(int level, GameLevelGroup levelGroup, std::string prefix,
                                                   Callback callback) {
    // The content start-up never fails.
    _addressableManager->GetAddressables().Then(this, [=, this] {
        // The lambda reads `_isDisposed` through `this` when the lookup asks, not now, so a
        // `Dispose` during the download still silences the callback.
        _asyncManager->StartRoutine(
            _lookup.Find(prefix, level, levelGroup, [this] { return _isDisposed; }, callback).EndsWith(this));
    });
}

}  // namespace Game
