/*
 * Shows the rating window when the rules allow it and remembers when that was. The settings are
 * read from the save in Construct, before Initialize makes the first attempt; each change to them
 * is written back through Store.
 */
#include "social/rate/rate_manager.h"

#include "config/liveops/rate_window_settings.h"
#include "content/network/network_time_manager.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/rate/rate_window_fake_native.h"

namespace Game {

void RateManager::Construct() {
    _settings = _saveManager->GetActiveStorage().GetRateManagerSettings();
}

void RateManager::Initialize() {
    TryShowRateWindow();
}

void RateManager::Dispose() {
    _prompt.Stop();
}

void RateManager::TryShowRateWindow() {
    // A prompt that still waits for the menu blocks a second one, so repeated calls cannot open
    // two windows.
    if (_rateWindowSettings->CanShowRateWindow() && !_prompt.IsRunning()) {
        _prompt = _asyncManager->StartRoutine(ShowWhenMenuIsFree().EndsWith(this));
    }
}

Routine RateManager::ShowWhenMenuIsFree() {
    co_await While{[this] { return _menuWindowManager->IsShowingAny(); }};
    _menuWindowManager->Show<RateWindowFakeNative>();
    // Taken after the wait, so the time is that of the showing and not of the request. A prompt
    // stopped while waiting leaves the old time in place.
    _settings.LastTime = _networkTimeManager->GetTotalSeconds();
    Store();
}

void RateManager::Rated() {
    if (_settings.IsRated) {
        return;
    }
    _settings.IsRated = true;
    Store();
}

void RateManager::Store() {
    _saveManager->GetActiveStorage().SetRateManagerSettings(_settings);
    _saveManager->Save();
}

}  // namespace Game
