/*
 * Decides from the save, the clock, the network and the ad system whether the button is active,
 * and on a tap requests an ad whose result opens the chest window. UpdateState is the one place
 * here that shows or hides the object; it runs from OnCreate and again when an ad chest has been
 * opened. A tap disables the button, and UpdateState enables it once the chest can be offered
 * again.
 */
#include "ui/menu/home/hs_chest_ad_button.h"

#include <system_error>

#include "ads/mediation/ad_show_result.h"
#include "ads/mediation/ad_system.h"
#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "core/logging/log.h"
#include "engine/async/promise.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"

namespace Game {

namespace {

/// The code that an exception carries, where it carries one.
int CodeOf(const std::exception& error) {
    // A std::system_error with code 5 gives 5; an exception of another type gives 0.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return system->code().value();
    }
    return 0;
}

}  // namespace

const ComponentType<HSChestAdButton> hsChestAdButtonType;

void HSChestAdButton::OnCreate() {
    HomeScreenButton::OnCreate();
    _signalBus->Subscribe(this, &HSChestAdButton::OnChestOpen);
    UpdateState();
}

void HSChestAdButton::UpdateState() {
    if (!CanOffer()) {
        Object().SetActive(false);
        return;
    }
    // OnButtonClick has turned the button off, so without this the next chest would stand there
    // but take no tap.
    SetInteractable(true);
    Object().SetActive(true);
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ChestAviable});
}

bool HSChestAdButton::CanOffer() const {
    const int level = _saveManager->GetActiveStorage().GetCurrentLevel();
    // With a MaxLevel of 200, levels 1 to 199 pass, while 0 and everything from 200 on do not.
    if (level == 0 || level >= _gameManager->GetGameSettings().MaxLevel) {
        return false;
    }
    // The minimum itself is excluded: a minimum of 10 admits levels from 11 on.
    if (level <= _chestManager->GetAdChestMinimumLevel() || !IsWaitOver()) {
        return false;
    }
    return _networkTimeManager->IsTimeLoaded() && _networkTimeManager->IsTrustedTime() &&
           _networkManager->IsNetworkAvailability() && _adSystem->IsInitialized() &&
           _adSystem->IsAdChestPlacementReady();
}

bool HSChestAdButton::IsWaitOver() const {
    const int interval = _chestManager->GetAdChestIntervalInSeconds();
    const double lastOpened = _saveManager->GetActiveStorage().GetLastTimeAdChestOpened();
    // The comparison is strict: with an interval of 3600 and a last opening at 1000, a clock of
    // 4600 still waits and 4601 passes. An interval of 0 means no wait.
    return interval == 0 || _networkTimeManager->GetTotalSeconds() - lastOpened > interval;
}

int HSChestAdButton::CountNotifications() {
    // The badge follows the active flag that UpdateState last set, so counting does not weigh the
    // conditions again.
    return Object().IsActiveSelf() ? 1 : 0;
}

void HSChestAdButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    SetInteractable(false);
    // The offer may have been decided long before the tap, so the ad system and the network are
    // asked again.
    if (!_adSystem->IsInitialized() || !_networkManager->IsNetworkAvailability()) {
        return;
    }
    const auto rewards = _chestManager->GetAdChest(_saveManager->GetActiveStorage().GetCurrentAdChestNumber());
    AnalyticsItems items;
    for (const auto& [type, count] : ChestManager::ConvertIntoAnalyticItems(rewards)) {
        items.Set(type, count);
    }
    _adSystem->ShowAdChestAds(items).Then(this, &HSChestAdButton::OnAdShown).Catch(this, &HSChestAdButton::OnAdFailed);
}

void HSChestAdButton::OnAdShown(const AdShowResult& /*result*/) {
    // A skipped or failed ad opens the chest as well.
    _windowManager->Show<ChestWindow>(
        {ChestWindow::WindowParams{.WindowType = ChestWindow::ChestWindowType::Advertisement}});
}

void HSChestAdButton::OnAdFailed(const std::exception& error) {
    _gameAnalyticsGroup->AdException(EAdPlacement::AdChest, CodeOf(error), error.what());
    Log::TraceErrorFormat(GameLogTag::UI, "HSChestAdButton: Exception while showing ads: {0}", error.what());
}

void HSChestAdButton::OnChestOpen(const ChestOpenSignal& signal) {
    // Without this test, opening another kind of chest would replay the sound while the ad chest
    // is on offer.
    if (signal.ChestType == EChestType::AdChest) {
        UpdateState();
    }
}

}  // namespace Game
