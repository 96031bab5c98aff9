/*
 * A spawn decides from the save and the network clock whether the no-ads window may open by
 * itself, and if so starts a routine that waits for a free screen. A tap skips both the decision
 * and the wait. Both paths meet in OpenWindow, which builds the offer afresh from the remote
 * settings.
 */
#include "ui/menu/home/hs_no_ads_button.h"

#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "config/remote/remote_settings_manager.h"
#include "content/network/network_time_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/shop/no_ads_offer.h"
#include "ui/menu/shop/no_ads_window.h"
#include "ui/menu/tutorial/menu_attention.h"

namespace Game {

namespace {

/// The saved show time counts seconds from here; 0 means never.
DateTime SavedEpoch() {
    return DateTime(1900, 1, 1);
}

}  // namespace

const ComponentType<HSNoAdsButton> hsNoAdsButtonType;

void HSNoAdsButton::Reinitialize(SceneObject* parent) {
    Object().SetActive(true);
    Object().SetParent(parent, KeepPlace::Local);
    // A pooled button can be initialized again, so an earlier wait is stopped first; otherwise two
    // routines could each open a window.
    _openWhenFree.Stop();
    if (CanAutoShowWindow()) {
        _openWhenFree = _asyncManager->StartRoutine(OpenWhenFree().EndsWith(this));
    }
}

Routine HSNoAdsButton::OpenWhenFree() {
    // Opened by itself under a tip's shade it would take no tap, and over a story it would hide it.
    co_await _menuAttention->WaitUntilFree();
    OpenWindow();
}

// More than a query: on a first show it also sends the Enabled event, before the wait for a free
// screen has begun.
bool HSNoAdsButton::CanAutoShowWindow() {
    const DateTime now = _timeManager->GetUTCDateTime();
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const double lastInterstitial = save.GetLastInterstitialShownTime();
    const double lastExit = save.GetLastExitTime();
    DateTime lastShow = SavedEpoch() + TimeSpan::FromSeconds(save.GetNoAdsWindowLastShowTime());
    // A saved time of 0 gives the epoch itself. Replacing it with now makes the equality below
    // mark the first show, and the logged hours 0 instead of more than a century.
    if (lastShow == SavedEpoch()) {
        lastShow = now;
    }
    const double hours = (now - lastShow).TotalHours();
    const bool firstShow = lastShow == now;
    const bool isInterstitialShowInThisGame = lastInterstitial > lastExit;
    Log::Trace(GameLogTag::UI, std::string("HSNoAdsButton, CanAutoShowWindow: ") +
                                   Format("isInterstitialShowInThisGame: {0}, ", isInterstitialShowInThisGame) +
                                   Format("isFirstShow: {0}, ", firstShow) +
                                   Format("hoursSinceLastShow: {0}, ", hours) +
                                   Format("minHoursBetweenShow: {0}", MinHoursBetweenShow));
    if (!isInterstitialShowInThisGame) {
        return false;
    }
    if (firstShow) {
        _gameAnalyticsGroup->NoAdsOffer(ENoAdsOfferStatus::Enabled);
        return true;
    }
    // After 23.5 hours the answer is still no; from exactly 24 it is yes.
    return hours >= MinHoursBetweenShow;
}

void HSNoAdsButton::OnButtonClick() {
    _gameAnalyticsGroup->NoAdsOffer(ENoAdsOfferStatus::Click);
    HomeScreenButton::OnButtonClick();
    OpenWindow();
}

void HSNoAdsButton::OpenWindow() {
    const std::shared_ptr<SaleV2> sale = BuildNoAdsOffer(*_remoteSettingsManager);
    // No offer or an offer without products opens nothing; this also guards the access to the
    // first product below.
    if (!sale || sale->Products.empty()) {
        return;
    }
    _menuWindowManager->Show<NoAdsWindow>({NoAdsWindow::WindowParam{.Sale = sale, .Product = sale->Products[0]}});
}

void HSNoAdsButton::Despawned() {
    // A button back in the pool must not open a window, so its wait ends here.
    _openWhenFree.Stop();
    Object().SetActive(false);
}

}  // namespace Game
