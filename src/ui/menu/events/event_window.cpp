/*
 * Shows one event with its texts, countdown and reward preview, and pays out its chest once it has
 * ended. ShowWindow filters the show calls, then OnShowBegin copies the parameter record into
 * _currentParams, which the later steps read. Refresh runs on the frame update and swaps the close
 * button for continue when the event ends. A tap on continue leads through OnContinueClick to
 * OpenEventChest, which claims the rewards, shows the chest window and closes the event.
 */
#include "ui/menu/events/event_window.h"

#include <algorithm>

#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/time_span.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "fx/audio/ui_audio_signals.h"
#include "meta/chests/chest_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_skin.h"
#include "meta/events/i_event.h"
#include "meta/rewards/reward_granter.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/events/event_clock.h"
#include "ui/menu/events/event_window_signals.h"
#include "ui/menu/events/event_window_skin.h"

namespace Game {

namespace {

const EventRewardPreview::Texts EventWindowTexts{
    .NoFreeSlots = "EventWindow: No free item slots. Max items = {0}, current rewards = {1}",
    .IconNotFound = "EventWindow: Reward icon for type {0} not found",
};

}  // namespace

// Registers the reader for the plain base record, so that a show call may also pass
// EventWindow::WindowParams itself.
const EventWindow::ParamsKind<EventWindow::WindowParams> eventWindowParamsKind;

// The list is a local static, built on first use. ParamsKind constants in other source files may
// be constructed before this file's globals, when a plain global vector might not exist yet.
std::vector<EventWindow::ParamsReader>& EventWindow::ParamsReaders() {
    static std::vector<ParamsReader> readers;
    return readers;
}

void EventWindow::AddParamsReader(ParamsReader reader) {
    ParamsReaders().push_back(reader);
}

// std::any_cast matches the exact stored type and ignores inheritance, so the readers are tried in
// turn until one recognises its own record. A derived record without a ParamsKind constant gives
// null, just as empty arguments do. The result points into args and must not outlive them.
const EventWindow::WindowParams* EventWindow::ReadParams(const WindowArgs& args) {
    if (args.empty()) {
        return nullptr;
    }
    for (const ParamsReader reader : ParamsReaders()) {
        if (const WindowParams* params = reader(args.front())) {
            return params;
        }
    }
    return nullptr;
}

void EventWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("HeaderText", _headerText);
    fields("DescriptionText", _descriptionText);
    fields("RewardsContainer", _rewardsContainer);
    fields("TimerText", _timerText);
    fields("RewardsOpenButton", _rewardsOpenButton);
    fields("RewardsCloseButton", _rewardsCloseButton);
    fields("ContinueButton", _continueButton);
    fields("RewardItemSettings", _rewardItemSettings);
    fields("EventBanner", _eventBanner);
}

void EventWindow::SubConstruct() {
    _menuWindowManager->RegisterWindow(*this);
}

void EventWindow::Initialize() {
    BaseWindow::Initialize();
    _rewardsOpenButton->onClick.Add(this, &EventWindow::OnRewardsOpenClick);
    _rewardsCloseButton->onClick.Add(this, &EventWindow::OnRewardsCloseClick);
    _continueButton->onClick.Add(this, [this] { OnContinueClick(); });
    Localize();
}

void EventWindow::Dispose() {
    BaseWindow::Dispose();
    for (UIButton2022* button : {_rewardsOpenButton, _rewardsCloseButton, _continueButton}) {
        button->onClick.Remove(this);
    }
}

// When Initialize calls this with no event set yet, the texts are left alone; OnShowBegin calls it
// again once _currentParams is filled.
void EventWindow::Localize() {
    if (!_currentParams.CurrentEvent) {
        return;
    }
    const std::shared_ptr<const EventSkin> skin = _currentParams.CurrentEvent->GetSkin();
    if (!skin) {
        return;
    }
    _headerText->SetText(_localizationSystem->_(skin->NameId));
    _descriptionText->SetText(_localizationSystem->_(skin->DescriptionId));
}

// Showing

void EventWindow::ShowWindow(const WindowArgs& args) {
    const WindowParams* params = ReadParams(args);
    const std::shared_ptr<IEvent> event = params ? params->CurrentEvent : nullptr;
    // A repeated call for the event on display ends here, so its timer, buttons and preview are
    // not reset; a different event goes on to the base.
    if (IsShowing() && event && event == _currentParams.CurrentEvent) {
        return;
    }
    if (!event || event->GetEventState() == EEventState::Closed) {
        // The manager has queued this showing already; the window gives its turn back once the show call is over.
        Tweens::DelayedCall(this, 0, [this] { _menuWindowManager->Hide(*this); }).SetRealTime();
        return;
    }
    BaseWindow::ShowWindow(args);
}

void EventWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // Dereferenced unchecked, because ShowWindow turns away arguments without a record or an
    // event. The copy shares ownership, so the event stays alive after args are gone.
    _currentParams = *ReadParams(args);
    // Set even for a finished event: the next Refresh then writes the zero countdown once and
    // clears the flag.
    _isTimerTicking = true;
    Localize();
    const std::shared_ptr<IEvent> event = _currentParams.CurrentEvent;
    const bool isFinished = IsEventFinished(*event);
    SetButtonsState(isFinished);
    _signalBus->Fire(
        UIAudioPlaySignal{.Clip = isFinished ? EUIAudioClip::ChestAviable : EUIAudioClip::EventWindowOpen});
    event->SetFirstOpenWindow(true);
    SetRewards(_chestManager->GetEventReward(*event));
    if (_eventBanner) {
        _eventBanner->Show(event);
    }
}

bool EventWindow::IsEventFinished(const IEvent& event) const {
    return Game::IsEventFinished(event, _networkTimeManager.Get());
}

void EventWindow::SetButtonsState(bool isFinished) {
    _continueButton->Object().SetActive(isFinished);
    _clsButton->Object().SetActive(!isFinished);
}

void EventWindow::Refresh() {
    const std::shared_ptr<IEvent> event = _currentParams.CurrentEvent;
    if (!IsShowing() || !event || !_isTimerTicking) {
        return;
    }
    // The end is handled once per showing: the countdown goes to zero, the buttons switch, and the
    // cleared flag makes later frames return at the check above.
    if (IsEventFinished(*event)) {
        _isTimerTicking = false;
        _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan(), true));
        SetButtonsState(true);
        return;
    }
    // On the device's clock the time may have run out while the event goes on: it shows none left.
    const TimeSpan left = std::max(event->GetLastTime(EventWindowNow(_networkTimeManager.Get())), TimeSpan());
    _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, left, true));
}

// The reward preview

EventRewardPreview::Sources EventWindow::PreviewSources() const {
    return {.Coins = _coinManager.Get(),
            .Energy = _energyManager.Get(),
            .Bonuses = _bonusManager.Get(),
            .Boosters = _boosterManager.Get(),
            .Localization = _localizationSystem.Get()};
}

// Folds the preview after filling it, so a new showing starts with the rewards closed even if the
// last one left them open.
void EventWindow::SetRewards(const std::vector<ChestSetItem>& items) {
    EventRewardPreview::Fill(_rewardItemSettings, items, PreviewSources(), EventWindowTexts);
    ToggleRewardsContainer(false);
}

Asset<Sprite> EventWindow::GetRewardIcon(ChestSetItemType type) const {
    return EventRewardPreview::GetRewardIcon(type, PreviewSources(), EventWindowTexts);
}

void EventWindow::ToggleRewardsContainer(bool isVisible) {
    _rewardsContainer->SetActive(isVisible);
}

void EventWindow::OnRewardsOpenClick() {
    ToggleRewardsContainer(!_rewardsContainer->IsActiveSelf());
}

void EventWindow::OnRewardsCloseClick() {
    ToggleRewardsContainer(false);
}

// Continue

bool EventWindow::IsOpenEvent() const {
    return _currentParams.CurrentEvent && !IsEventFinished(*_currentParams.CurrentEvent);
}

// The button is disabled first, so that a second tap does not repeat the payout while the window
// hides; OnHideComplete enables it again. The local shared pointer keeps the event alive while
// OpenEventChest, which has only a reference, closes it.
void EventWindow::OnContinueClick() {
    _continueButton->SetInteractable(false);
    ToggleRewardsContainer(false);
    const std::shared_ptr<IEvent> event = _currentParams.CurrentEvent;
    if (!event || !IsShowing() || !IsEventFinished(*event)) {
        return;
    }
    OpenEventChest(*event, IsEventWon(*event));
}

// One list of rewards is both claimed and handed to the chest window, so what the player sees
// matches what was paid. A lost event pays the consolation in place of the reward.
void EventWindow::OpenEventChest(const IEvent& event, bool isWon) {
    // A closed event has paid already, also when a second tap came before the window hid.
    if (event.GetEventState() == EEventState::Closed) {
        return;
    }
    _menuWindowManager->Hide(*this);
    auto chest = std::make_shared<ChestWindowEventParams>();
    chest->EventType = event.GetEventType();
    chest->EventId = event.GetId();
    chest->Rewards = isWon ? _chestManager->GetEventReward(event) : _chestManager->GetEventConsolation(event);
    // Granted before the event closes, and saved with it: a game killed while the chest opens has lost nothing, and a
    // closed event pays no more.
    _rewardGranter->ClaimRewards(RewardGranter::ToRewardItems(chest->Rewards), EnergyStorage::ESourceType::EventChest);
    chest->IsGranted = true;
    _windowManager->Show<ChestWindow>(
        {ChestWindow::WindowParams{.WindowType = ChestWindow::ChestWindowType::Event, .AdditionalParams = chest}});
    _eventManager->CloseEvent(event.GetId());
}

// The signal goes out last, when the button is enabled again and the banner is hidden, so its
// listeners find the window reset.
void EventWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _continueButton->SetInteractable(true);
    if (_eventBanner) {
        _eventBanner->Hide();
    }
    _signalBus->Fire(EventWindowClosedSignal{});
}

}  // namespace Game
