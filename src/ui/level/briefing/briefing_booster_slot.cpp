/*
 * Shows one booster on the briefing and turns taps into a selection or a purchase offer.
 * Reinitialize stores what the window passes in, derives a single state from it and hands that to
 * SetState, which sets the pictures to match. Refresh repeats this with the stored values when a
 * booster count changes or unlimited use runs out. The selection is kept in the booster as well as
 * in the slot, so that deriving the state again finds it.
 */
#include "ui/level/briefing/briefing_booster_slot.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/date_time.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/offer/bonus_booster_window.h"

namespace Game {

namespace {

/// Above this the badge reads "99+".
constexpr int MaxShownCount = 99;
constexpr float DebugInfinitySeconds = 90;

// Returns the first entry for the state, or null. The pointer goes into the list itself, so it
// holds only while the list is unchanged.
const SlotStateParams* FindState(const std::vector<SlotStateParams>& list, EBriefingBoosterSlotState state) {
    const auto found = std::ranges::find(list, state, &SlotStateParams::State);
    return found == list.end() ? nullptr : &*found;
}

/// Whether unlimited use shows as such: only on the levels of the main line.
bool ShowsInfinity(ELevelType levelType) {
    return levelType == ELevelType::Current || levelType == ELevelType::Random;
}

}  // namespace

// The two lists are checked separately so that the error names the field that has to be filled.
const ContentCheck<BriefingBoosterSlot> briefingBoosterSlotCheck([](const BriefingBoosterSlot& slot) {
    if (!BriefingBoosterSlot::IsSlotBgValid(slot.SlotBackgrounds())) {
        throw FieldError("SlotBackgrounds", "every state needs its sprite");
    }
    if (!BriefingBoosterSlot::IsSlotBgValid(slot.CountBackgrounds())) {
        throw FieldError("CountBackgrounds", "every state needs its sprite");
    }
});

void SlotStateParams::Describe(Fields& fields) {
    fields("State", State);
    fields("Sprite", Sprite);
}

void BriefingBoosterSlot::Describe(Fields& fields) {
    fields("BoosterIcon", _boosterIcon);
    fields("CountImage", _countImage);
    fields("CountValue", _countValue);
    fields("AdviceContent", _adviceContent);
    fields("TimerContent", _timerContent);
    fields("TimeValue", _timeValue);
    fields("Button", _button);
    fields("SlotBackground", _slotBackground);
    fields("SlotBackgrounds", _slotBackgrounds);
    fields("CountBackgrounds", _countBackgrounds);
}

void BriefingBoosterSlot::Construct() {
    _canUndoSelection = true;
}

void BriefingBoosterSlot::Initialize() {
    _button->onClick.Add(this, &BriefingBoosterSlot::OnButtonClick);
    _signalBus->Subscribe(this, &BriefingBoosterSlot::OnBoosterCountChanged);
    // No booster has been given yet, and Locked is the state that asks for neither an icon nor a
    // count.
    SetState(EBriefingBoosterSlotState::Locked, true);
}

// Both the window's Dispose and OnDestroy lead here, so it can run more than once.
void BriefingBoosterSlot::Dispose() {
    _button->onClick.Remove(this);
    _signalBus->Unsubscribe<BoosterCountChangedSignal>(this);
}

bool BriefingBoosterSlot::IsSlotBgValid(const std::vector<SlotStateParams>& list) {
    // The test for an empty list is needed because all_of is true when there is nothing to test.
    return !list.empty() &&
           std::ranges::all_of(list, [](const SlotStateParams& entry) { return static_cast<bool>(entry.Sprite); });
}

BoosterType BriefingBoosterSlot::Type() const {
    return _booster ? _booster->BalanceSettings().Type : BoosterType::None;
}

int BriefingBoosterSlot::Count() const {
    return _booster ? _booster->Settings().CountBooster : 0;
}

// The order of the tests decides the state. With UnlockLevel 5, level 4 gives Locked whatever is
// owned. From level 5 on, unlimited use comes before a selection, and a selection before the
// count, so a selected booster stays Selected at a count of 0. An unselected one gives Buy at 0
// and NotSelected from 1.
void BriefingBoosterSlot::Reinitialize(int currentLevel, ELevelType levelType, std::shared_ptr<IBooster> booster,
                                       bool isLocked, bool isAdvice) {
    _currentLevel = currentLevel;
    _levelType = levelType;
    _booster = std::move(booster);
    _isLocked = isLocked;
    _isAdvice = isAdvice;
    EBriefingBoosterSlotState state = EBriefingBoosterSlotState::NotSelected;
    if (!_booster || currentLevel < _booster->BalanceSettings().UnlockLevel || isLocked) {
        state = EBriefingBoosterSlotState::Locked;
    } else if (_booster->IsInfinity() && ShowsInfinity(levelType)) {
        // On other level types unlimited use is passed over here, and the slot shows its selection
        // or its count instead.
        state = EBriefingBoosterSlotState::Infinity;
    } else if (_booster->Selected()) {
        state = EBriefingBoosterSlotState::Selected;
    } else if (_booster->Settings().CountBooster < 1) {
        state = EBriefingBoosterSlotState::Buy;
    }
    SetState(state, true);
}

// The booster is told as well, because Reinitialize reads the selection back from it. With canUndo
// false, OnButtonClick ignores taps, so the player cannot take the choice back.
void BriefingBoosterSlot::Select(bool canUndo) {
    if (_booster) {
        _booster->SetSelected(true);
    }
    SetState(EBriefingBoosterSlotState::Selected, canUndo);
}

void BriefingBoosterSlot::SetAdvice(bool isAdvice) {
    // The flag is kept even when nothing is shown for it: the window reads it for its analytics,
    // and the next SetState uses it.
    _isAdvice = isAdvice;
    if (_currentState != EBriefingBoosterSlotState::Selected && _currentState != EBriefingBoosterSlotState::Infinity) {
        _adviceContent->SetActive(isAdvice);
    }
}

// Only the state and the look go back. The booster stays, so Type still answers, and a later count
// change derives the state anew.
void BriefingBoosterSlot::ResetState() {
    SetState(EBriefingBoosterSlotState::Locked, true);
}

// Each call switches every part on or off, so nothing of the state before is left showing.
void BriefingBoosterSlot::SetState(EBriefingBoosterSlotState state, bool canUndo) {
    _currentState = state;
    _canUndoSelection = canUndo;
    ShowBackgrounds(state);
    const bool isLocked = state == EBriefingBoosterSlotState::Locked;
    _boosterIcon->Object().SetActive(!isLocked);
    // A locked slot may have no booster, so no icon is asked for.
    if (!isLocked) {
        _boosterIcon->SetSprite(_boosterManager->GetBriefingIcon(Type()));
    }
    _countImage->Object().SetActive(!isLocked);
    // The number appears only while the booster can be chosen; in the Buy, Selected and Infinity
    // states the badge's picture stands alone.
    _countValue->Object().SetActive(state == EBriefingBoosterSlotState::NotSelected);
    const bool showsAdvice = state == EBriefingBoosterSlotState::Buy || state == EBriefingBoosterSlotState::NotSelected;
    _adviceContent->SetActive(showsAdvice && _isAdvice);
    _timerContent->SetActive(state == EBriefingBoosterSlotState::Infinity);
    if (state == EBriefingBoosterSlotState::NotSelected) {
        ShowCount();
    } else if (state == EBriefingBoosterSlotState::Infinity) {
        ShowTime();
    }
}

void BriefingBoosterSlot::ShowBackgrounds(EBriefingBoosterSlotState state) {
    const SlotStateParams* background = FindState(_slotBackgrounds, state);
    if (!background || !background->Sprite) {
        Log::TraceErrorFormat(GameLogTag::UI, "[BriefingBoosterSlot] Empty background for slot state {0}",
                              EnumName(state));
    }
    // A missing entry clears the picture, so the background of the state before does not stay
    // under the new one.
    _slotBackground->SetSprite(background ? background->Sprite : Asset<Sprite>());
    // SetState hides the badge of a locked slot, so a missing badge picture is no error there.
    if (state == EBriefingBoosterSlotState::Locked) {
        return;
    }
    const SlotStateParams* badge = FindState(_countBackgrounds, state);
    if (!badge || !badge->Sprite) {
        Log::TraceErrorFormat(GameLogTag::UI, "[BriefingBoosterSlot] Empty background for count state {0}",
                              EnumName(state));
    }
    _countImage->SetSprite(badge ? badge->Sprite : Asset<Sprite>());
}

void BriefingBoosterSlot::ShowCount() {
    const int count = Count();
    // A count of 99 shows "99" and 100 shows "99+".
    _countValue->SetText(count > MaxShownCount ? Format("{0}+", MaxShownCount) : Format("{0}", count));
}

void BriefingBoosterSlot::ShowTime() {
    const float seconds = _booster ? _booster->Settings().InfinityTime : 0;
    _timeValue->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan::FromSeconds(seconds)));
}

// The booster tutorial calls this directly too, so its press follows the same rules as the
// player's.
void BriefingBoosterSlot::OnButtonClick() {
    if (!_canUndoSelection || !_booster) {
        return;
    }
    switch (_currentState) {
        case EBriefingBoosterSlotState::Selected:
            // The booster that a level teaches stays chosen on that level.
            if (_booster->BalanceSettings().UnlockLevel == _currentLevel) {
                return;
            }
            _booster->SetSelected(false);
            SetState(EBriefingBoosterSlotState::NotSelected, true);
            return;
        case EBriefingBoosterSlotState::NotSelected:
            Select(true);
            return;
        case EBriefingBoosterSlotState::Buy:
            // The briefing is taken down first, so that the offer takes its place and does not
            // open over it.
            if (_windowManager->IsShowingWindow<BriefingWindow>()) {
                _windowManager->Hide<BriefingWindow>();
            }
            _windowManager->Show<BonusBoosterWindow>({BonusBoosterWindow::WindowParams{
                .WindowState = BonusBoosterWindow::WindowState::Buy, .IsBonus = false, .BoosterType = Type()}});
            return;
        case EBriefingBoosterSlotState::Locked:
        case EBriefingBoosterSlotState::Infinity:
            return;
    }
}

void BriefingBoosterSlot::DebugTime() {
    if (!_booster) {
        return;
    }
    _booster->Settings().InfinityTime = DebugInfinitySeconds;
    // The state is set directly, so the timer shows on any type of level until the next Refresh
    // derives the state again.
    SetState(EBriefingBoosterSlotState::Infinity, true);
}

void BriefingBoosterSlot::Refresh() {
    // The level's lock of this slot stays: a count bought from the briefing must not open the production van.
    Reinitialize(_currentLevel, _levelType, _booster, _isLocked, _isAdvice);
}

// The signal does not narrow down which slot is meant: each slot with a booster derives its state
// again, and a purchase that takes a count from 0 to 1 turns Buy into NotSelected.
void BriefingBoosterSlot::OnBoosterCountChanged(const BoosterCountChangedSignal& /*signal*/) {
    if (_booster) {
        Refresh();
    }
}

void BriefingBoosterSlot::Tick() {
    if (_currentState != EBriefingBoosterSlotState::Infinity || !_booster) {
        return;
    }
    // Once unlimited use has run out, Refresh picks the state that now applies, and there is no
    // time left to show.
    if (!_booster->IsInfinity()) {
        Refresh();
        return;
    }
    ShowTime();
}

const ComponentType<BriefingBoosterSlot> briefingBoosterSlotType;

}  // namespace Game
