/*
 * Follows one cross-promotion at a time. Start and end signals that come before the profile wait
 * in two queues; the smart-objects signal brings the shared profile, works the queues off and, if
 * nothing new started, restores the promotion whose id the profile holds. New and restored
 * promotions both go through PrepareEventData, which picks the link, updates and stores the state
 * and requests the pictures. OpenLink makes the reward due, and EndEvent closes the promotion.
 * PromoGameEventUpdateSignal tells listeners to read the public fields and texts again.
 */
#include "config/liveops/promo_game_event_manager.h"

#include "analytics/analytics_user_properties.h"
#include "analytics/game_analytics.h"
#include "analytics/live_ops_events.h"
#include "config/liveops/balancy_manager.h"
#include "core/context/configs.h"
#include "engine/base/console.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/device/device.h"

namespace Game {

namespace {

constexpr std::string_view PromoKind = "PromoGame";
constexpr std::string_view NoPromotion = "none";

/// The coins in a text of the service. An operator's pattern that cannot take them is shown as it was written, so
/// that a slip in the service's texts never takes the home screen down.
std::string WithCoins(const std::string& pattern, int coins) {
    try {
        // With the pattern "Get {0}" and 50 coins this gives "Get 50".
        return Format(pattern, coins);
    } catch (const FormatError& error) {
        Engine::Console::Error(
            Format("[Balancy] PromoGame: The text \"{0}\" cannot show the coins: {1}", pattern, error.what()));
        return pattern;
    }
}

}  // namespace

std::optional<PromoGameEvent> PromoGameEvent::From(const EventInfo& event) {
    // Events of other kinds are normal here and are passed over without a message; a promotion
    // that lacks a view is reported as an error.
    if (event.Kind != PromoKind) {
        return std::nullopt;
    }
    const Json& data = event.Data;
    if (!data["ButtonView"].IsObject() || !data["WindowView"].IsObject()) {
        // The preparation shows both; a promotion without one of them cannot be shown.
        Engine::Console::Error(
            Format("[Balancy] PromoGame: The event {0} lacks its window or button view; skipped.", event.Name));
        return std::nullopt;
    }
    return PromoGameEvent{.IntId = event.IntId,
                          .PromoId = data["PromoId"].AsString(),
                          .CoinsReward = data["CoinsReward"].AsInt(),
                          .StoreLinks = data["StoreLinks"],
                          .ButtonView = data["ButtonView"],
                          .WindowView = data["WindowView"]};
}

void PromoGameEventManager::Initialize() {
    _signalBus->Subscribe(this, &PromoGameEventManager::OnNewEventActivated);
    _signalBus->Subscribe(this, &PromoGameEventManager::OnEventDeactivated);
    _signalBus->Subscribe(this, &PromoGameEventManager::OnSmartObjectsInitialized);
    // The texts are localised anew at each call and not kept, so telling listeners to read them
    // again is enough.
    _signalBus->Subscribe<BalancyLocalizationChangedSignal>(this,
                                                            [this] { _signalBus->Fire(PromoGameEventUpdateSignal{}); });
}

void PromoGameEventManager::Dispose() {
    _isShow = false;
    _isWindowSpriteLoaded = false;
    _isButtonSpriteLoaded = false;
    _signalBus->UnsubscribeAll(this);
}

PromoGameEventState& PromoGameEventManager::State() const {
    // Needs the profile, so callers must not come here before OnSmartObjectsInitialized has set
    // it.
    return _profile->eventsState.promoGameEventState;
}

void PromoGameEventManager::StoreState() {
    _balancyManager->SaveProfile();
}

// The service's events

void PromoGameEventManager::OnSmartObjectsInitialized(const BalancySmartObjectsInitializedSignal& signal) {
    // The flag and the profile come first, because the handlers below use State() and
    // PrepareEventData refuses to work without the flag.
    _isSmartObjectsInitialized = true;
    _profile = signal.Profile;
    // Ends go before starts: clearing the old activeEventId first keeps a new promotion from being
    // reported as a second active one.
    HandleEndedEvents();
    if (!HandleActivatedEvents()) {
        RestoreRunningEvent();
    }
}

void PromoGameEventManager::OnNewEventActivated(const BalancyNewEventActivatedSignal& signal) {
    if (std::optional<PromoGameEvent> event = PromoGameEvent::From(signal.Event)) {
        _activatedEvents.push_back(std::move(*event));
        // Before the profile is there the event just waits in the queue, and
        // OnSmartObjectsInitialized takes it up.
        if (_isSmartObjectsInitialized) {
            HandleActivatedEvents();
        }
    }
}

// Returns true when the queue held a promotion, even if that one turned out to have no link for
// this store; the caller then does not restore the old one.
bool PromoGameEventManager::HandleActivatedEvents() {
    if (_activatedEvents.empty()) {
        return false;
    }
    if (State().activeEventId != 0) {
        Engine::Console::Error("[Balancy] PromoGame: There is already an active event. The event will be restarted.");
    }
    if (_activatedEvents.size() > 1) {
        Engine::Console::Error(
            "[Balancy] PromoGame: More than one event to activate. Only the first event is activated.");
    }
    // A copy, since clearing the queue destroys the element that front() refers to.
    const PromoGameEvent first = _activatedEvents.front();
    _activatedEvents.clear();
    PrepareEventData(first);
    // Reported for a fresh activation and not after a restart, because RestoreRunningEvent calls
    // PrepareEventData directly.
    if (IsRewardRequired) {
        _gameAnalytics->BalancyPromoButtonEnabled(BalancyPromoButtonEnabledEvent(_promoId));
    }
    return true;
}

void PromoGameEventManager::OnEventDeactivated(const BalancyEventDeactivatedSignal& signal) {
    _endedEventIds.push_back(signal.Event.IntId);
    if (_isSmartObjectsInitialized) {
        HandleEndedEvents();
    }
}

void PromoGameEventManager::HandleEndedEvents() {
    // The queue is emptied before the loop. EndEvent fires a signal, and an id added while it is
    // handled then goes into the new queue without disturbing this iteration.
    for (const int id : std::exchange(_endedEventIds, {})) {
        // Ids are queued for events of every kind, so most may not concern the promotion. With
        // activeEventId 12 and the ids 7 and 12, 7 is passed over and 12 ends it.
        if (id == State().activeEventId) {
            EndEvent();
        }
    }
}

void PromoGameEventManager::RestoreRunningEvent() {
    const int activeId = State().activeEventId;
    if (activeId == 0) {
        _isShow = false;
        _analyticsUserProperties->SetBalancyPromoButton(NoPromotion);
        return;
    }
    // The profile keeps the event's id but not its link, reward or views, so these are taken again
    // from the client's active events.
    for (const EventInfo& event : _balancyManager->Client().GetActiveEvents()) {
        if (event.IntId != activeId) {
            continue;
        }
        if (std::optional<PromoGameEvent> promotion = PromoGameEvent::From(event)) {
            PrepareEventData(*promotion);
        } else {
            Engine::Console::Error("[Balancy] PromoGame: Failed cast SmartObjects GameEvent to PromoGame GameEvent.");
        }
        return;
    }
}

// The promotion

void PromoGameEventManager::PrepareEventData(const PromoGameEvent& event) {
    if (!_isSmartObjectsInitialized) {
        Engine::Console::Error("[Balancy] PromoGame: Try call PrepareEventData before SmartObjectsInitialized.");
        return;
    }
    // Chosen before the state is touched: without a link the promotion is hidden, and the profile
    // is neither changed nor stored.
    _storeLink = ChooseStoreLink(event.StoreLinks);
    if (_storeLink.empty()) {
        HidePromo();
        return;
    }
    PromoGameEventState& state = State();
    state.activeEventId = event.IntId;
    _isShow = true;
    _promoId = event.PromoId;
    _analyticsUserProperties->SetBalancyPromoButton(_promoId);
    // Looked up by PromoId, not by event id, so a promotion that runs again under a new event does
    // not owe its coins twice.
    IsRewardRequired = std::ranges::find(state.openedGames, _promoId) == state.openedGames.end();
    // Only None moves on. A RewardRequired restored from the profile has to stay, or a restart
    // would lose the reward that is due.
    if (state.eventActivityState == EventActivityState::None) {
        state.eventActivityState = EventActivityState::EventActive;
    }
    UpdateIsNeedGiveReward();
    CoinsReward = event.CoinsReward;
    _windowView = event.WindowView;
    _buttonView = event.ButtonView;
    StoreState();
    LoadSprites();
}

// The first matching platform flag decides. With none set the result is empty, which
// PrepareEventData takes as nothing to show.
std::string PromoGameEventManager::ChooseStoreLink(const Json& links) const {
    const Configs& configs = Configs::Get();
    if (configs.IsAppStore) {
        return links["AppStoreLink"].AsString();
    }
    if (configs.IsGoogle) {
        return links["GoogleLink"].AsString();
    }
    if (configs.IsAmazon) {
        return links["AmazonLink"].AsString();
    }
    if (configs.IsMicrosoft) {
        return links["MicrosoftLink"].AsString();
    }
    if (configs.IsSteam) {
        return links["SteamLink"].AsString();
    }
    return {};
}

void PromoGameEventManager::LoadSprites() {
    Services::ILiveOpsClient& client = _balancyManager->Client();
    // The two pictures can arrive in either order. Each one fires the update, so that listeners
    // ask IsShowPromoRequired again, which needs both.
    client.LoadSprite(this, _windowView["Background"], [this](Asset<Sprite> sprite) {
        if (sprite) {
            WindowSprite = std::move(sprite);
            _isWindowSpriteLoaded = true;
            _signalBus->Fire(PromoGameEventUpdateSignal{});
        }
    });
    client.LoadSprite(this, _buttonView["ButtonSprite"], [this](Asset<Sprite> sprite) {
        if (sprite) {
            ButtonSprite = std::move(sprite);
            _isButtonSpriteLoaded = true;
            _signalBus->Fire(PromoGameEventUpdateSignal{});
        }
    });
}

// Hides the promotion without ending it: the stored state stays as it is, and EndEvent is what
// resets it.
void PromoGameEventManager::HidePromo() {
    _isShow = false;
    _analyticsUserProperties->SetBalancyPromoButton(NoPromotion);
}

void PromoGameEventManager::UpdateIsNeedGiveReward() {
    // Callable before the profile has arrived; the reward then counts as not due.
    IsNeedGiveReward = _profile && State().eventActivityState == EventActivityState::RewardRequired;
}

// What the player does

void PromoGameEventManager::OnButtonClick() {
    _gameAnalytics->BalancyPromoButtonClick(BalancyPromoButtonClickEvent(_promoId, IsRewardRequired));
}

void PromoGameEventManager::OpenLink() {
    if (_storeLink.empty()) {
        Engine::Console::Error("[Balancy] PromoGame: Store Link is empty.");
        return;
    }
    _gameAnalytics->BalancyPromoButtonClickPlay(
        BalancyPromoButtonClickPlayEvent(_promoId, IsRewardRequired, CoinsReward));
    // Stored before the link opens, so that a game closed while the player is in the store still
    // finds the reward due at the next start.
    State().eventActivityState = EventActivityState::RewardRequired;
    IsNeedGiveReward = true;
    StoreState();
    // The link comes from the service: it goes to the opener as one argument, never through a shell.
    Engine::Device::OpenLink(_storeLink);
    _signalBus->Fire(PromoGameEventUpdateSignal{});
}

void PromoGameEventManager::EndEvent() {
    HidePromo();
    if (!_isSmartObjectsInitialized) {
        Engine::Console::Error("[Balancy] PromoGame: Try call EndEvent before SmartObjectsInitialized.");
        return;
    }
    PromoGameEventState& state = State();
    // The coins are not granted here; this only lists the promotion. One that was already listed
    // when it was prepared is not added again.
    if (IsRewardRequired) {
        state.openedGames.push_back(_promoId);
    }
    // With the id at 0, the service's later end signal for this event finds no match in
    // HandleEndedEvents, and the next promotion starts from a clean None.
    state.activeEventId = 0;
    state.eventActivityState = EventActivityState::None;
    UpdateIsNeedGiveReward();
    StoreState();
    _signalBus->Fire(PromoGameEventUpdateSignal{});
}

// Texts

std::string PromoGameEventManager::Text(const Json& view, std::string_view key) const {
    // The views are null until a promotion is prepared, and the text is then empty.
    return view.IsObject() ? _balancyManager->Client().Localize(view[key]) : std::string();
}

std::string PromoGameEventManager::WindowTitle() const {
    return Text(_windowView, "WindowTitle");
}

std::string PromoGameEventManager::WindowText() const {
    return IsRewardRequired ? WithCoins(Text(_windowView, "WindowTextWithCoin"), CoinsReward)
                            : Text(_windowView, "WindowText");
}

std::string PromoGameEventManager::WindowPlayButton() const {
    return Text(_windowView, "ButtonText");
}

std::string PromoGameEventManager::WindowGetRewardButton() const {
    return Text(_windowView, "ButtonGetRewardText");
}

std::string PromoGameEventManager::ButtonText() const {
    return IsRewardRequired ? WithCoins(Text(_buttonView, "ButtonTextWithCoin"), CoinsReward)
                            : Text(_buttonView, "ButtonText");
}

}  // namespace Game
