/*
 * Drives one slot of the bonus row through its four states. SetState chooses the face, fill, text
 * colour and effects, and OnUpdate then refreshes the fill and the seconds of a running timed
 * bonus. A press starts a Ready bonus through a signal or opens the purchase window for an Empty
 * one. Slots are pooled, so Reinitialize puts back what an earlier use may have changed; it leaves
 * the current state alone, and its caller sets that afterwards.
 */
#include "ui/level/bonus/bonus_panel_item.h"

#include <cmath>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "map/input/input_signals.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/offer/bonus_booster_window.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

namespace {

// FormatCount spells out "99+" as text, so the two have to change together.
constexpr int LargestCountShown = 99;

}  // namespace

std::string BonusPanelItem::FormatCount(int count) {
    return count > LargestCountShown ? std::string("99+") : Format("{0}", count);
}

void BonusPanelItem::Describe(Fields& fields) {
    fields("BackgroundImage", _backgroundImage);
    fields("ForegroundImage", _foregroundImage);
    fields("IconImage", _iconImage);
    fields("LockState", _lockState);
    fields("BuyState", _buyState);
    fields("CountState", _countState);
    fields("CountText", _countText);
    fields("TimerTextColor", _timerTextColor);
    fields("Button", _button);
    fields("ParticleEffects", _particleEffects);
}

void BonusPanelItem::Construct() {
    _button->onClick.Add(this, &BonusPanelItem::OnButtonClick);
    ToggleFx(false);
    // There is no bonus yet; Empty is a state that SetState can show without one.
    SetState(BonusPanelItemState::Empty);
}

void BonusPanelItem::OnDestroy() {
    _button->onClick.Remove(this);
}

void BonusPanelItem::Reinitialize(SceneObject* underTransform, std::shared_ptr<IBonus> bonus) {
    Object().SetParent(underTransform, KeepPlace::Local);
    _bonus = std::move(bonus);
    _iconImage->SetSprite(_bonusManager->GetBriefingIcon(_bonus->Settings().Type));
    ShowFaces(false, false, true);
    ShowOwnedCount();
    // The panel or a tutorial may have hidden this slot in its last use, and the pool would
    // otherwise hand it out hidden.
    SetVisible(true);
    SetInteractable(true);
    ToggleFx(false);
}

void BonusPanelItem::SetState(BonusPanelItemState newState) {
    // White comes first in every state, so the timer's colour does not outlast the timer.
    _countText->SetColor(Color::White());
    // An active bonus without a timer keeps the count and the effects but gets no fill.
    const bool timed = newState == BonusPanelItemState::Active && _bonus != nullptr && _bonus->IsTimed();
    _foregroundImage->Object().SetActive(timed);
    switch (newState) {
        case BonusPanelItemState::Locked:
            ShowFaces(true, false, false);
            break;
        case BonusPanelItemState::Empty:
            ShowFaces(false, true, false);
            break;
        case BonusPanelItemState::Ready:
        case BonusPanelItemState::Active:
            ShowFaces(false, false, true);
            // For a timed bonus this number stands only until the next OnUpdate writes the seconds
            // left over it.
            ShowOwnedCount();
            break;
    }
    if (timed) {
        _foregroundImage->SetFillAmount(_bonus->GetNormalLastTime());
        _countText->SetColor(_timerTextColor);
    }
    ToggleFx(newState == BonusPanelItemState::Active);
    _currentState = newState;
}

void BonusPanelItem::ToggleFx(bool isActive) {
    for (SceneObject* effect : _particleEffects) {
        effect->SetActive(isActive);
    }
}

bool BonusPanelItem::Visible() const {
    return Object().IsActiveSelf();
}

void BonusPanelItem::SetVisible(bool visible) {
    Object().SetActive(visible);
}

bool BonusPanelItem::Interactable() const {
    return _button->Interactable();
}

void BonusPanelItem::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

SceneObject& BonusPanelItem::PressTarget() const {
    return _button->Object();
}

void BonusPanelItem::OnUpdate() {
    if (_currentState != BonusPanelItemState::Active || _bonus == nullptr || !_bonus->IsTimed()) {
        return;
    }
    _foregroundImage->SetFillAmount(_bonus->GetNormalLastTime());
    // Rounds to the nearest second, with halves going to the even number in the default rounding
    // mode: 3.4 shows 3, 2.5 shows 2 and 3.5 shows 4.
    _countText->SetText(Format("{0}", static_cast<int>(std::nearbyint(_bonus->GetLastTime()))));
}

void BonusPanelItem::OnButtonClick() {
    // A locked slot has nothing to start or sell, and an active one must not start its bonus
    // twice.
    if (_currentState == BonusPanelItemState::Locked || _currentState == BonusPanelItemState::Active) {
        return;
    }
    const GameState state = _gameManager->GetCurrentState();
    if (state == GameState::GameOver || state == GameState::Victory) {
        return;
    }
    if (state == GameState::PreGameplay) {
        // A bonus starts the level's clock.
        _gameManager->ChangeState(GameState::Gameplay);
    }
    if (const GameWindowManager* levelWindows = _gameWindowManagerMirror->GetManager();
        levelWindows && levelWindows->IsShowingWindow<PauseWindow>()) {
        return;
    }
    _signalBus->Fire(WorkerDropedSignal{});
    if (_currentState == BonusPanelItemState::Ready) {
        // The state changes before the signal goes out, so a refresh that the signal sets off has
        // the last word and is not overwritten here.
        SetState(BonusPanelItemState::Active);
        _signalBus->Fire(StartBonusSignal{_bonus->Settings().Type});
        return;
    }
    _windowManager->Show<BonusBoosterWindow>({BonusBoosterWindow::WindowParams{
        .WindowState = BonusBoosterWindow::WindowState::Buy, .IsBonus = true, .BonusType = _bonus->Settings().Type}});
}

void BonusPanelItem::ShowFaces(bool lock, bool buy, bool count) {
    _lockState->Object().SetActive(lock);
    _buyState->Object().SetActive(buy);
    _countState->Object().SetActive(count);
}

void BonusPanelItem::ShowOwnedCount() {
    // OnDespawn sets Ready, which leads here even for a slot that has never been given a bonus.
    if (_bonus != nullptr) {
        _countText->SetText(FormatCount(_bonusManager->GetBonusCount(_bonus->Settings().Type)));
    }
}

const ComponentType<BonusPanelItem> bonusPanelItemType;

}  // namespace Game
