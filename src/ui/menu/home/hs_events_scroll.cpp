/*
 * Fills the scroll with pooled buttons in four groups and keeps them in step with signals. A
 * signal about a group leads to its Handle method, which asks the services anew, and then to
 * CheckScrollVisibility, since the Handle methods leave the strip and its arrows alone. Sale,
 * event and no-ads buttons are despawned and spawned again on each pass, whereas the migration
 * button is spawned once and kept. The start of level loading empties the sale and event groups.
 */
#include "ui/menu/home/hs_events_scroll.h"

#include <algorithm>

#include "config/experiments/ab_test_menu_migration_manager.h"
#include "config/experiments/ab_test_migration_manager.h"
#include "config/experiments/migration_status_changed_signal.h"
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_state_signals.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market_signals.h"
#include "shop/sale_v2.h"
#include "shop/sales/sale_custom_art.h"
#include "shop/sales/sale_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/menu/shop/no_ads_offer.h"

namespace Game {

const ComponentType<HSEventsScroll> hsEventsScrollType;

void HSEventsScroll::Describe(Fields& fields) {
    fields("ScrollRect", _scrollRect);
    fields("UpButton", _upButton);
    fields("DownButton", _downButton);
}

// The common parent of the spawned buttons; ScrollBy counts its children.
SceneObject& HSEventsScroll::GetContent() const {
    return _scrollRect->GetContent().Object();
}

// The groups are built once by hand because the signals only report later changes. The order of
// the four calls sets the first layout, and a single visibility check at the end covers them all.
void HSEventsScroll::Initialize() {
    HandleSales();
    HandleEvents();
    HandleMigration();
    HandleNoAds();
    CheckScrollVisibility();
    // The signal type is taken from the handler's parameter here; handlers without a parameter
    // need it spelled out.
    _signalBus->Subscribe(this, &HSEventsScroll::OnGameStateStartChange);
    _signalBus->Subscribe<EventUpdatedSignal>(this, &HSEventsScroll::OnEventUpdated);
    _signalBus->Subscribe<SaleManagerUpdatedSignal>(this, &HSEventsScroll::OnSaleUpdated);
    _signalBus->Subscribe<SaleCustomArtUpdated>(this, &HSEventsScroll::OnSaleUpdated);
    // A purchase has two handlers: this one rebuilds the sale, and the one below rebuilds the
    // no-ads offer.
    _signalBus->Subscribe<PremiumMarketIAPPurchaseSignal>(this, &HSEventsScroll::OnSaleUpdated);
    _signalBus->Subscribe<MigrationStatusChangedSignal>(this, &HSEventsScroll::OnMigrationStatusChanged);
    _signalBus->Subscribe<PremiumMarketIAPPurchaseSignal>(this, &HSEventsScroll::OnNoAdsStatusChanged);
    _signalBus->Subscribe(this, &HSEventsScroll::OnNoAdsSettingsLoaded);
    _upButton->onClick.Add(this, [this] { ScrollBy(-1); });
    _downButton->onClick.Add(this, [this] { ScrollBy(1); });
}

void HSEventsScroll::Dispose() {
    // The entries stay out: they end with the menu scene.
    _signalBus->UnsubscribeAll(this);
    // UnsubscribeAll covers the signal bus only, so the click handlers, keyed by this object, come
    // off one by one.
    _upButton->onClick.Remove(this);
    _downButton->onClick.Remove(this);
}

// The groups

void HSEventsScroll::HandleSales() {
    const std::shared_ptr<SaleV2> sale = _saleManager->GetActiveSale();
    ClearSales();
    // A custom sale is held back until all its art is loaded; SaleCustomArtUpdated then runs this
    // method again. With no sale the group stays empty, as the old button is already gone.
    if (sale && (!sale->IsCustomSale || sale->IsAllCustomArtLoaded())) {
        _saleButtons.push_back(&_hsSaleButtonPool->Spawn(sale, &GetContent()));
    }
}

void HSEventsScroll::HandleEvents() {
    // The list is held for the build: a button's spawn may open a window that changes the events.
    const std::shared_ptr<const EventManager::EventList> current = _eventManager->GetCurrentEvents();
    // The active events get a list of their own, which keeps them owned here while ClearEvents
    // makes the old buttons let go of theirs. Null entries and events in other states are left
    // out, and a null list yields an empty group.
    EventManager::EventList active;
    if (current) {
        std::ranges::copy_if(*current, std::back_inserter(active), [](const std::shared_ptr<IEvent>& event) {
            return event && event->GetEventState() == EEventState::Active;
        });
    }
    ClearEvents();
    for (const std::shared_ptr<IEvent>& event : active) {
        _eventButtons.push_back(&_hsEventButtonPool->Spawn(event, &GetContent()));
    }
}

void HSEventsScroll::HandleMigration() {
    // A save migrates once, so one reminder at most, and it stays while the menu does.
    if (_migrationButton != nullptr) {
        return;
    }
    // The reminder needs a migration that has happened, was not marked as not required, and still
    // has levels left in its counter; a count of 0 shows nothing.
    if (_abTestMenuMigrationManager->IsMigrationHappened() && !_abTestMenuMigrationManager->IsMigrationNotRequired() &&
        _abTestMigrationManager->LevelsCountToShowCounter() > 0) {
        _migrationButton = &_hsMigrationButtonPool->Spawn(&GetContent());
    }
}

void HSEventsScroll::HandleNoAds() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const bool isPayUser = save.GetIsPayUser();
    const double noAdsWindowLastShowTime = save.GetNoAdsWindowLastShowTime();
    const std::shared_ptr<SaleV2> noAdsSale = BuildNoAdsOffer(*_remoteSettingsManager);
    const double lastInterstitial = save.GetLastInterstitialShownTime();
    const double lastExit = save.GetLastExitTime();
    // The old button goes back before the offer is tested, so a user who has paid since loses it,
    // and the spawn below cannot leave two. Flag and pointer change together.
    if (_isNoAdsButtonSpawn) {
        _hsNoAdsButtonPool->Despawn(*_noAdsButton);
        _noAdsButton = nullptr;
        _isNoAdsButtonSpawn = false;
    }
    // The times are traced for diagnosis and are not compared again below. The interstitial entry
    // is true when the last one came after the last exit, for example 5000 against 3000.
    Log::Trace(GameLogTag::UI, std::string("HSEventsScroll, HandleNoAds: ") +
                                   Format("noAdsSaleV2: {0}, ", noAdsSale ? noAdsSale->Name : std::string("null")) +
                                   Format("isPayUser: {0}, ", isPayUser) +
                                   Format("isInterstitialShowInThisGame: {0}, ", lastInterstitial > lastExit) +
                                   Format("lastMsInterstitialShownTime: {0}, ", lastInterstitial) +
                                   Format("lastMsTimeExit: {0}, ", lastExit) +
                                   Format("noAdsWindowLastShowTime: {0}", noAdsWindowLastShowTime));
    if (noAdsSale && !isPayUser && IsNoAdsOfferEligible(save)) {
        _noAdsButton = &_hsNoAdsButtonPool->Spawn(&GetContent());
        _isNoAdsButtonSpawn = true;
    }
}

// The exchange empties the member before the first Despawn, so a call that came back here
// meanwhile would find no button to return twice. ClearEvents works the same way.
void HSEventsScroll::ClearSales() {
    for (HSSaleButton* button : std::exchange(_saleButtons, {})) {
        _hsSaleButtonPool->Despawn(*button);
    }
}

void HSEventsScroll::ClearEvents() {
    for (HSEventButton* button : std::exchange(_eventButtons, {})) {
        _hsEventButtonPool->Despawn(*button);
    }
}

// The migration and no-ads buttons keep the strip visible but do not count towards the arrows. One
// sale and two events make 3 entries and no arrows, even with a migration button beside them; a
// third event makes 4 and shows both.
void HSEventsScroll::CheckScrollVisibility() {
    const size_t entries = _saleButtons.size() + _eventButtons.size();
    _scrollRect->Object().SetActive(entries > 0 || _migrationButton != nullptr || _noAdsButton != nullptr);
    const bool hasArrows = entries > static_cast<size_t>(VisibleEntries);
    _upButton->Object().SetActive(hasArrows);
    _downButton->Object().SetActive(hasArrows);
}

// Counts all children of the content, not just sales and events. The early return also guards the
// division below: 3 children would make the divisor 0, and fewer would wrap the unsigned
// subtraction.
void HSEventsScroll::ScrollBy(int entries) {
    const size_t count = GetContent().GetChildren().size();
    if (count <= static_cast<size_t>(VisibleEntries)) {
        return;
    }
    // The top is 1 and the bottom 0: a step down lowers it by one entry of those that lie out of view.
    const float step = 1.f / static_cast<float>(count - static_cast<size_t>(VisibleEntries));
    // With 5 children the step is 1/2, so two steps down lead from 1 through 0.5 to 0. Up passes
    // -1 and raises the position; the clamp holds it at either end.
    const float position = _scrollRect->GetNormalizedPosition().Y - static_cast<float>(entries) * step;
    _scrollRect->SetNormalizedPosition(Axis::Vertical, std::clamp(position, 0.f, 1.f));
}

// Reactions

void HSEventsScroll::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    if (signal.NewGameState == GameState::LevelLoading) {
        // Parked before the menu scene goes, so that their pools find them.
        ClearSales();
        ClearEvents();
    }
}

void HSEventsScroll::OnEventUpdated() {
    HandleEvents();
    CheckScrollVisibility();
}

void HSEventsScroll::OnSaleUpdated() {
    HandleSales();
    CheckScrollVisibility();
}

void HSEventsScroll::OnMigrationStatusChanged() {
    HandleMigration();
    CheckScrollVisibility();
}

void HSEventsScroll::OnNoAdsStatusChanged() {
    HandleNoAds();
    CheckScrollVisibility();
}

// The signal also reports other kinds of settings, and only the no-ads ones can change this offer.
void HSEventsScroll::OnNoAdsSettingsLoaded(const SomeRemoteSettingsLoadedSignal& signal) {
    if (signal.SettingsType == ERemoteSettingsType::NoAds) {
        HandleNoAds();
        CheckScrollVisibility();
    }
}

}  // namespace Game
