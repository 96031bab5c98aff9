/*
 * Draws the map of a strike run. SetParams comes before the show: it sets the level buttons and
 * starts loading the background, and IsStrikeLoaded turns true when that load has ended, with or
 * without the art. OnShowBegin then fills in the coins and the rewards, and OnUpdate counts the
 * time down until the event is finished, when it locks the buttons. Signals of other windows
 * switch a blocker on while a briefing is up.
 */
#include "ui/menu/events/event_strike5_map_window.h"

#include <algorithm>

#include "content/bundles/bundle_provider.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "meta/chests/chest_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/events/event_skin.h"
#include "meta/events/i_event.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/events/event_clock.h"
#include "ui/menu/events/level_strike5_button.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {

namespace {

// The order of the placeholders is fixed by EventRewardPreview::Fill, which passes the number of
// entries first. A missing icon is logged as an error for this window, not as a plain trace.
const EventRewardPreview::Texts MapWindowTexts{
    .NoFreeSlots = "EventStrike5MapWindow: No free item slots. Max items = {0}, current rewards = {1}",
    .IconNotFound = "[EventWindow] Reward icon for type {0} not found",
    .IsIconMissingAnError = true,
};

// The run and the general event are two interfaces, so the way from one to the other is a dynamic
// cast. It gives null for a null pointer as well as for a run that is no IEvent, and one check
// covers both.
const IEvent* AsEvent(const std::shared_ptr<IEventStrikeFive>& event) {
    return dynamic_cast<const IEvent*>(event.get());
}

/// The art folder of a run's atlas, which comes down with the run's pack: "Strike5Back0.spriteatlas" is the folder
/// "strike5/back0".
std::string AtlasFolder(const std::string& atlas) {
    // The prefix has 11 characters. In "Strike5Back12.spriteatlas" the dot is at 13, so 2
    // characters are taken and the folder is "strike5/back12". The name must have the form that
    // AtlasName builds.
    constexpr std::string_view prefix = "Strike5Back";
    const std::string number = atlas.substr(prefix.size(), atlas.find('.') - prefix.size());
    return "strike5/back" + number;
}

/// The sprite's own name, the last part of its key.
std::string SpriteName(const Asset<Sprite>& sprite) {
    const std::string& key = sprite.GetKey();
    // For a key without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole key is
    // returned.
    return key.substr(key.rfind('/') + 1);
}

}  // namespace

const ComponentType<EventStrike5MapWindow> eventStrike5MapWindowType;

void EventStrike5MapWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("CoinsButton", _coinsButton);
    fields("CoinsValue", _coinsValue);
    fields("RewardsContainer", _rewardsContainer);
    fields("RewardsOpenButton", _rewardsOpenButton);
    fields("RewardsCloseButton", _rewardsCloseButton);
    fields("TimerText", _timerText);
    fields("BackgroundImage", _backgroundImage);
    fields("DefaultBackgroundSprite", _defaultBackgroundSptite);
    fields("BlockContent", _blockContent);
    fields("LevelButtons", _levelButtons);
    fields("RewardItemSettings", _rewardItemSettings);
}

// Registers the map with the menu's window manager, from which EventStrike5Window later gets it.
// The blocker is made opaque once and from then on switched only by its active flag, which
// IsBlocked reads.
void EventStrike5MapWindow::SubConstruct() {
    _menuWindowManager->RegisterWindow(*this);
    _blockContent->SetAlpha(1);
    _blockContent->Object().SetActive(false);
}

// The handlers are added once here, not at each show, and stay until Dispose. A handler added here
// needs its removal there.
void EventStrike5MapWindow::Initialize() {
    BaseWindow::Initialize();
    _backgroundImage->SetSprite(_defaultBackgroundSptite);
    _coinsButton->onClick.Add(this, &EventStrike5MapWindow::OnCoinsClick);
    _rewardsOpenButton->onClick.Add(this, &EventStrike5MapWindow::OnRewardsOpenClick);
    _rewardsCloseButton->onClick.Add(this, &EventStrike5MapWindow::OnRewardsCloseClick);
    _signalBus->Subscribe(this, &EventStrike5MapWindow::OnWindowShow);
    _signalBus->Subscribe(this, &EventStrike5MapWindow::OnWindowHide);
}

// Undoes what Initialize set up: the three click handlers and the two signal subscriptions.
void EventStrike5MapWindow::Dispose() {
    BaseWindow::Dispose();
    for (UIButton2022* button : {_coinsButton, _rewardsOpenButton, _rewardsCloseButton}) {
        button->onClick.Remove(this);
    }
    _signalBus->Unsubscribe(this, &EventStrike5MapWindow::OnWindowShow);
    _signalBus->Unsubscribe(this, &EventStrike5MapWindow::OnWindowHide);
}

const Asset<Sprite>& EventStrike5MapWindow::Background() const {
    return _backgroundImage->GetSprite();
}

bool EventStrike5MapWindow::IsBlocked() const {
    return _blockContent->Object().IsActiveSelf();
}

// The run's parameters

std::optional<std::string> EventStrike5MapWindow::AtlasName(const IEventStrikeFive& event) {
    const std::vector<int>& levels = event.GetAllLevels();
    const int count = event.GetLevelCount();
    if (levels.empty() || count <= 0) {
        return std::nullopt;
    }
    // Integer division, so runs of equal length that follow one another get consecutive numbers:
    // with 5 levels, a run that starts at level 10 gives 2 and one that starts at 15 gives 3.
    return Format("Strike5Back{0}.spriteatlas", levels.front() / count);
}

// Takes the event to show and loads its map only if its id differs from that of the event already
// held. With the same id, neither the buttons nor the background are set again and the map counts
// as loaded at once. A null event also counts as loaded and leaves the held parameters as they
// were, so a caller that waits on IsStrikeLoaded is not held up.
EventStrike5MapWindow& EventStrike5MapWindow::SetParams(const WindowParams& data) {
    _isStrikeLoaded = false;
    const IEvent* event = AsEvent(data.Strike5Event);
    const IEvent* shown = _currentParams ? AsEvent(_currentParams->Strike5Event) : nullptr;
    const bool reload = !shown || !event || shown->GetId() != event->GetId();
    Log::TraceFormat(GameLogTag::UI, "EventStrike5MapWindow: Loading {0} Try load: {1}",
                     event ? event->GetId() : std::string("Null"), reload);
    if (!reload || !event) {
        _isStrikeLoaded = true;
        return *this;
    }
    // Stored before LoadBackground, which reads the event's skin from it.
    _currentParams = data;
    // Puts the default art in place of the earlier event's while the new one loads, and keeps it
    // if the load brings no sprite.
    _backgroundImage->SetSprite(_defaultBackgroundSptite);
    SetLevelButtons(*data.Strike5Event);
    LoadBackground(*data.Strike5Event);
    return *this;
}

void EventStrike5MapWindow::SetLevelButtons(const IEventStrikeFive& event) {
    const std::vector<int>& levels = event.GetAllLevels();
    // A negative index counts as 0, which makes the first level the current one. With 5 levels and
    // index 2, buttons 0 and 1 are done, 2 is current, and 3 and 4 are disabled; an index of 5
    // makes all five done.
    const size_t current = static_cast<size_t>(std::max(event.GetCurrentLevelIndex(), 0));
    for (size_t index = 0; index < _levelButtons.size(); ++index) {
        LevelStrike5Button& button = *_levelButtons[index];
        const int strikeIndex = static_cast<int>(index);
        // A button beyond a shorter run has no level to start.
        if (index >= levels.size()) {
            button.SetLevel(-1, strikeIndex, LevelStrike5Button::ButtonState::Disabled);
            continue;
        }
        // Lifts the lock that OnUpdate puts on the buttons when an event finishes, since the same
        // buttons serve the next event.
        button.SetInteractable(true);
        if (index < current) {
            button.SetLevel(levels[index], strikeIndex, LevelStrike5Button::ButtonState::Done);
        } else if (index == current) {
            button.SetLevel(levels[index], strikeIndex, LevelStrike5Button::ButtonState::Current);
        } else {
            button.SetLevel(levels[index], strikeIndex, LevelStrike5Button::ButtonState::Disabled);
        }
    }
}

void EventStrike5MapWindow::LoadBackground(const IEventStrikeFive& event) {
    const std::optional<std::string> atlas = AtlasName(event);
    // The event is not null here, as SetParams returns before this call when the cast fails.
    const std::shared_ptr<const EventSkin> skin = AsEvent(_currentParams->Strike5Event)->GetSkin();
    if (!atlas || !skin) {
        // A run without levels keeps the default background.
        _isStrikeLoaded = true;
        return;
    }
    Log::Trace(GameLogTag::UI, "EventStrike5MapWindow: AtlasPath " + *atlas);
    const std::string folder = AtlasFolder(*atlas);
    // The folder comes from the run and the name from the skin: folder "strike5/back2" and a skin
    // sprite "x/sky" give the key "strike5/back2/sky".
    const std::string spriteKey = folder + "/" + SpriteName(skin->WindowBackground);
    const std::vector<std::string> pages = Bundles::GetCatalog().GetKeys(TypeOf<Sprite>()->Name, folder + "/");
    // An atlas that the content lacks never answers, as a download that cannot be read; the strike window gives up
    // waiting for it.
    const std::string request = pages.empty() ? spriteKey : pages.front();
    const int loading = ++_loading;
    const Weak<EventStrike5MapWindow> self = this;
    _bundleProvider->GetAssetFromBundleAsync<Sprite>(request, [self, loading, atlas, spriteKey](Asset<Sprite>) {
        EventStrike5MapWindow* window = self.Get();
        // Nothing is touched if the window is gone or a newer load has begun; the newer load sets
        // the flag itself.
        if (!window || loading != window->_loading) {
            return;
        }
        Log::Trace(GameLogTag::UI, "EventStrike5MapWindow: Atlas loaded");
        if (Asset<Sprite> background = Assets::Find<Sprite>(spriteKey)) {
            window->_backgroundImage->SetSprite(std::move(background));
        } else {
            Log::TraceError(GameLogTag::UI,
                            "EventStrike5MapWindow: Atlas sprite == null " + *atlas + " set sprite on default");
        }
        // Set for a missing sprite too, so that the wait for the map ends and it shows with the
        // default background.
        window->_isStrikeLoaded = true;
    });
}

// Showing

void EventStrike5MapWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _coinsValue->SetText(FormatHelper::FormatCoins(_coinManager->GetCount()));
    // The rewards are filled in at every show, also when SetParams kept the event it had.
    if (_currentParams) {
        if (const IEvent* event = AsEvent(_currentParams->Strike5Event)) {
            SetRewards(_chestManager->GetEventReward(*event));
        }
    }
    // Starts the countdown again, as OnUpdate stops it for good once it has found the event
    // finished.
    _isTimerTicking = true;
    _windowManager->Hide<BriefingWindow>();
    // Each show starts unblocked, whatever the last one left behind.
    _blockContent->Object().SetActive(false);
}

// A run that is no IEvent never counts as finished. The Game:: prefix is needed because this
// method hides the free function of the same name.
bool EventStrike5MapWindow::IsEventFinished(const IEventStrikeFive& event) const {
    const IEvent* asEvent = dynamic_cast<const IEvent*>(&event);
    return asEvent && Game::IsEventFinished(*asEvent, _networkTimeManager.Get());
}

// Works only while the window shows and the timer ticks. The frame that finds the event finished
// writes a zero time, locks the level buttons and stops the ticking, so that last step runs once
// per show.
void EventStrike5MapWindow::OnUpdate() {
    if (!IsShowing() || !_currentParams || !_isTimerTicking) {
        return;
    }
    const IEvent* event = AsEvent(_currentParams->Strike5Event);
    if (!event) {
        return;
    }
    if (!IsEventFinished(*_currentParams->Strike5Event)) {
        // The clock is optional: with none bound, null is passed and the device's UTC time is
        // used. The maximum keeps the text from counting below zero.
        const TimeSpan left = std::max(event->GetLastTime(EventWindowNow(_networkTimeManager.Get())), TimeSpan());
        _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, left, true));
        return;
    }
    _isTimerTicking = false;
    _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan(), true));
    for (LevelStrike5Button* button : _levelButtons) {
        button->SetInteractable(false);
    }
}

// The reward preview

EventRewardPreview::Sources EventStrike5MapWindow::PreviewSources() const {
    return {.Coins = _coinManager.Get(),
            .Energy = _energyManager.Get(),
            .Bonuses = _bonusManager.Get(),
            .Boosters = _boosterManager.Get(),
            .Localization = _localizationSystem.Get()};
}

void EventStrike5MapWindow::SetRewards(const std::vector<ChestSetItem>& items) {
    EventRewardPreview::Fill(_rewardItemSettings, items, PreviewSources(), MapWindowTexts);
    // The list starts closed after each filling, until the player opens it.
    ToggleRewardsContainer(false);
}

Asset<Sprite> EventStrike5MapWindow::GetRewardIcon(ChestSetItemType type) const {
    return EventRewardPreview::GetRewardIcon(type, PreviewSources(), MapWindowTexts);
}

void EventStrike5MapWindow::ToggleRewardsContainer(bool isVisible) {
    _rewardsContainer->SetActive(isVisible);
}

void EventStrike5MapWindow::OnRewardsOpenClick() {
    // The open button toggles, so a second press closes the list again.
    ToggleRewardsContainer(!_rewardsContainer->IsActiveSelf());
}

void EventStrike5MapWindow::OnRewardsCloseClick() {
    ToggleRewardsContainer(false);
}

// Buttons and the blocker

void EventStrike5MapWindow::OnCoinsClick() {
    _menuWindowManager->Hide(*this);
    _windowManager->Show<PremiumMarketWindow>();
}

void EventStrike5MapWindow::OnWindowShow(const WindowShowSignal& signal) {
    // Only a briefing raises the blocker; the cast gives null for any other window.
    if (dynamic_cast<const BriefingWindow*>(signal.Window)) {
        _blockContent->Object().SetActive(true);
    }
}

void EventStrike5MapWindow::OnWindowHide(const WindowHideSignal& /*signal*/) {
    // Asks whether a briefing is still up instead of looking at which window was hidden, so
    // closing some other window does not lift the blocker under an open briefing.
    if (!_windowManager->IsShowingWindow<BriefingWindow>()) {
        _blockContent->Object().SetActive(false);
    }
}

}  // namespace Game
