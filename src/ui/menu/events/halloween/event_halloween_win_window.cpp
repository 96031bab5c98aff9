/*
 * Pays out the seasonal event and shows what was won. On an active event the first continue
 * collects the rewards, shows them in slots, grants them and closes the event, while the window
 * stays open; a later continue hides it. `CollectItems` builds one list from the event's progress
 * and the recorded accusation, and both the display and the granting work from that list.
 * `_isGranted` affects the texts, whereas the event's own state decides what a click does.
 */
#include "ui/menu/events/halloween/event_halloween_win_window.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "fx/audio/ui_audio_signals.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/reward_granter.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/events/event_reward_preview.h"
#include "ui/menu/events/reward_item.h"

namespace Game {

namespace {

constexpr float ItemsFadeTime = 0.5f;
/// More rewards than this take the big row of slots.
constexpr size_t SmallSlotsCount = 4;

const EventRewardPreview::Texts WinWindowTexts{
    .NoFreeSlots = "EventHalloweenWinWindow: No free item slots. Max items = {0}, current rewards = {1}",
    .IconNotFound = "EventHalloweenWinWindow: Reward icon for type {0} not found",
};

// Flattens the sets in their order. Equal kinds from different sets stay separate items, and each
// takes a slot of its own.
void AppendAll(const EventChestSetContainer& container, std::vector<ChestSetItem>& items) {
    for (const ChestSet& set : container.Items) {
        items.insert(items.end(), set.ChestItems.begin(), set.ChestItems.end());
    }
}

// Picks the lowest set whose `MaxItemCount`, read as a percentage, isn't below the progress. With
// sets at 30, 60 and 90, a progress of 0.45 becomes 45 and takes the set at 60; 0.95 is past them
// all and adds nothing.
void AppendConsolation(EventChestSetContainer& container, float progress, std::vector<ChestSetItem>& items) {
    // The search below takes the first match, so it needs ascending order. The sort changes the
    // container itself, which is why it is passed as non-const; being stable, it keeps sets with
    // equal limits in their given order.
    std::ranges::stable_sort(container.ConsolationItems, {}, &EventConsolationChestSet::MaxItemCount);
    const float reached = progress * 100;
    const auto found = std::ranges::find_if(container.ConsolationItems, [reached](const EventConsolationChestSet& set) {
        return static_cast<float>(set.MaxItemCount) >= reached;
    });
    if (found != container.ConsolationItems.end()) {
        items.insert(items.end(), found->ChestItems.begin(), found->ChestItems.end());
    }
}

}  // namespace

const ComponentType<EventHalloweenWinWindow> eventHalloweenWinWindowType;

std::vector<ChestSetItem> EventHalloweenWinWindow::CollectItems(EventChestSetContainer* reward,
                                                                EventChestSetContainer* extra, float progress,
                                                                bool isCorrect) {
    std::vector<ChestSetItem> items;
    // The extra reward joins in just for a correct accusation, and a null container adds nothing.
    // At full progress each container gives all its sets; below that, at most one consolation set.
    // So a wrong accusation at 0.5 yields one consolation set from `reward` or nothing.
    for (EventChestSetContainer* container : {reward, isCorrect ? extra : nullptr}) {
        if (!container) {
            continue;
        }
        if (progress >= 1) {
            AppendAll(*container, items);
        } else {
            AppendConsolation(*container, progress, items);
        }
    }
    return items;
}

void EventHalloweenWinWindow::Describe(Fields& fields) {
    EventHalloweenWindow::Describe(fields);
    fields("BriefingText", _briefingText);
    fields("ItemsBackground", _itemsBackground);
    fields("SlotsBig", _slotsBig);
    fields("SlotsSmall", _slotsSmall);
}

bool EventHalloweenWinWindow::IsEventActive() const {
    // Casting a null pointer gives null, so a window shown without an event counts as not active.
    const auto* event = dynamic_cast<const IEvent*>(_currentEventParam.CurrentEvent.get());
    return event && event->GetEventState() == EEventState::Active;
}

// Showing

void EventHalloweenWinWindow::OnShowBegin(const WindowArgs& args) {
    EventHalloweenWindow::OnShowBegin(args);
    const EventHalloweenWindowParam* param = ReadParam(args);
    _currentEventParam = param ? *param : EventHalloweenWindowParam{};
    _grantedItems.clear();
    if (_clsButton) {
        _clsButton->Object().SetActive(false);
    }
    // Must be reset before `Localize`, which would otherwise show the text for a reward already
    // paid.
    _isGranted = false;
    Localize();
    _itemsBackground->SetAlpha(0);
    // A count of zero switches every slot off in both rows; `ShowItems` later fills just one of
    // them.
    GetSlots(0, *_slotsBig);
    GetSlots(0, *_slotsSmall);
}

void EventHalloweenWinWindow::Localize() {
    _headerText->SetText(_localizationSystem->_("ui.window.halloween.win_header"));
    // The granted state is tested first, so once the reward is paid its text wins whatever state
    // the event is in.
    const std::string_view text = _isGranted        ? "ui.window.chest.continue"
                                  : IsEventActive() ? "ui.window.event.open"
                                                    : "ui.window.event.continue";
    _briefingText->SetText(_localizationSystem->_(text));
    _continueText->SetText(_localizationSystem->_("ui.window.event.continue"));
}

// Continue

void EventHalloweenWinWindow::OnClickContinue() {
    // The local copy keeps the event alive through the calls below, whatever becomes of other
    // references to it.
    const std::shared_ptr<IEventHalloween> seasonal = _currentEventParam.CurrentEvent;
    auto* event = dynamic_cast<IEvent*>(seasonal.get());
    // This test, not `_isGranted`, is what keeps a second tap from paying again, so it relies on
    // `CloseEvent` taking the event out of the active state.
    if (event && IsEventActive()) {
        // Granted before the close, whose save then holds both: a run killed in between pays neither.
        SpawnItems();
        _eventManager->CloseEvent(event->GetId());
        _isGranted = true;
        // Run again after the flag is set, so the briefing text changes to the one for a paid
        // reward.
        Localize();
        return;
    }
    // An event that has already ended is closed here without a payout, and then the window hides
    // in the same click.
    if (event && event->GetEventState() == EEventState::Ended) {
        _eventManager->CloseEvent(event->GetId());
    }
    if (MenuWindowManager* windows = _menuWindowManager.Get()) {
        windows->Hide(*this);
    }
}

// The event must be set and be an `IEvent`, as nothing here tests for null; `OnClickContinue`
// makes sure of both before calling.
void EventHalloweenWinWindow::SpawnItems() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ChestOpen});
    auto* event = dynamic_cast<IEvent*>(_currentEventParam.CurrentEvent.get());
    auto* reward = const_cast<EventChestSetContainer*>(event->GetCustomReward(false));
    auto* extra = const_cast<EventChestSetContainer*>(_currentEventParam.CurrentEvent->GetExtraReward());
    const bool isCorrect =
        _currentEventParam.CurrentEvent->GetChooseCharacterState() == EEventChooseCharacterState::Correct;
    const std::vector<ChestSetItem> items = CollectItems(reward, extra, event->GetProgress(), isCorrect);
    ShowItems(items);
    Tweens::Fade(this, _itemsBackground, 1, ItemsFadeTime);
    ApplyChest(items);
}

void EventHalloweenWinWindow::ShowItems(const std::vector<ChestSetItem>& items) {
    // Four rewards still fit the small row; five take the big one.
    SceneObject& group = items.size() > SmallSlotsCount ? *_slotsBig : *_slotsSmall;
    // Has to come before the search below, which skips inactive objects: the slots switched on
    // here are the ones whose `RewardItem` gets filled. Three rewards in the small row switch on
    // its first three slots.
    GetSlots(static_cast<int>(items.size()), group);
    std::vector<EventRewardItemSettings> entries;
    for (RewardItem* item : group.GetComponentsInChildren<RewardItem>(Inactive::Skip)) {
        entries.push_back({.Item = item});
    }
    const EventRewardPreview::Sources sources{.Coins = _coinManager.Get(),
                                              .Energy = _energyManager.Get(),
                                              .Bonuses = _bonusManager.Get(),
                                              .Boosters = _boosterManager.Get(),
                                              .Localization = _localizationSystem.Get()};
    EventRewardPreview::Fill(entries, items, sources, WinWindowTexts);
}

// Switches on the first `count` slots and the rest off, then returns the positions of those
// switched on. A count above the number of slots is cut to what there is: 7 asked of 5 slots gives
// 5 positions.
std::vector<Engine::Vector3> EventHalloweenWinWindow::GetSlots(int count, SceneObject& slotsGroup) {
    // The slots are the group's children, in order; what each shows lies beneath it.
    const std::vector<SceneObject*>& slots = slotsGroup.GetChildren();
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->SetActive(static_cast<int>(index) < count);
    }
    // Switching slots on and off changes the arrangement, so the layout is rebuilt at once;
    // otherwise the positions read below could still be those from before.
    Engine::Layout::RebuildNow(RectTransform::Of(slotsGroup));
    std::vector<Engine::Vector3> positions;
    for (size_t index = 0; index < slots.size() && static_cast<int>(index) < count; ++index) {
        positions.push_back(slots[index]->GetPosition());
    }
    return positions;
}

void EventHalloweenWinWindow::ApplyChest(const std::vector<ChestSetItem>& items) {
    for (const ChestSetItem& item : items) {
        // Unlike the chest window, the seasonal reward passes over a kind outside the granting table in silence.
        if (!RewardGranter::IsGrantable(item.ItemType)) {
            continue;
        }
        // Restored lives go through the granter's own call for them, and every other grantable
        // kind through `ClaimReward`. Both name the event chest as the source.
        if (item.ItemType == ChestSetItemType::LifeRestore) {
            DropEnergy(item.Count);
        } else {
            if (item.ItemType == ChestSetItemType::Medal) {
                _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying});
            }
            _rewardGranter->ClaimReward({.Type = item.ItemType, .Count = item.Count},
                                        EnergyStorage::ESourceType::EventChest);
        }
        // Reached just for items that were granted, so the kinds passed over above stay out of the
        // list.
        _grantedItems.push_back(item);
    }
}

void EventHalloweenWinWindow::DropEnergy(int count) {
    _rewardGranter->GrantLifeRestore(count, EnergyStorage::ESourceType::EventChest);
}

}  // namespace Game
