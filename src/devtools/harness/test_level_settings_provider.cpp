/*
 * Answers all three kinds of request from one stored record through `Provide`, ignoring the level
 * and its group.
 */
#include "devtools/harness/test_level_settings_provider.h"

#include <stdexcept>

namespace Game {

void TestLevelSettingsProvider::GetLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/, Callback callback) {
    Provide(callback);
}

void TestLevelSettingsProvider::GetStrikeLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                       Callback callback) {
    Provide(callback);
}

void TestLevelSettingsProvider::GetHalloweenLevelSettings(int /*level*/, GameLevelGroup /*levelGroup*/,
                                                          Callback callback) {
    Provide(callback);
}

void TestLevelSettingsProvider::Provide(const Callback& callback) const {
    // A request made before any settings were given throws here, and its callback is not run.
    if (!_levelSettings) {
        throw std::logic_error("Call SetProvidedLevelSettings() first.");
    }
    // The callback runs before the request returns, and its pointer leads into this provider's own
    // record, so it must not be used after the provider is gone.
    callback(&*_levelSettings);
}

}  // namespace Game
