/*
 * Keeps one entry in _timeouts for each state that is cooling down, pairing it with a pooled bar
 * and the seconds left. Signals open, move and close entries, and Tick runs the time down during
 * play. Entries hold their state weakly, so DropOrphans has to run before a loop that reads the
 * states. Game state switches bars through Show and Hide, while the sub-level in view uses Visible
 * and Unvisible.
 */
#include "ui/level/bars/cooldown_bar_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/sublevels/sub_level_signals.h"

namespace Game {

// The share of the cooldown still left: 1 second of 4 gives 0.25. The clamp holds the result at 0
// once Timeout has run below zero, and a maximum of zero gives 0 instead of a division by zero.
float CooldownBarManager::TimeoutData::GetProgress() const {
    return MaxTimeout > 0 ? std::clamp(Timeout / MaxTimeout, 0.f, 1.f) : 0.f;
}

void CooldownBarManager::Initialize() {
    _signalBus->Subscribe(this, &CooldownBarManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &CooldownBarManager::OnStart);
    _signalBus->Subscribe(this, &CooldownBarManager::OnStop);
    _signalBus->Subscribe(this, &CooldownBarManager::OnUpdated);
    _signalBus->Subscribe(this, &CooldownBarManager::OnSubLevelChanged);
}

void CooldownBarManager::Dispose() {
    _signalBus->Unsubscribe(this, &CooldownBarManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &CooldownBarManager::OnStart);
    _signalBus->Unsubscribe(this, &CooldownBarManager::OnStop);
    _signalBus->Unsubscribe(this, &CooldownBarManager::OnUpdated);
    _signalBus->Unsubscribe(this, &CooldownBarManager::OnSubLevelChanged);
}

void CooldownBarManager::Tick() {
    if (!IsPlaying()) {
        return;
    }
    DropOrphans();
    const ESubLevelType current = _subLevelManager->GetSubLevelType();
    for (TimeoutData& data : _timeouts) {
        // A cooldown out of view waits for the player to come back to it.
        if (data.State->GetCurrentSubLevel() == current) {
            // Reaching zero does not release the bar. The entry stays until its stop signal, the
            // end of the game or the loss of its state.
            data.Timeout -= Time::Delta();
            data.Bar->SetFill(data.GetProgress());
        }
    }
}

void CooldownBarManager::ToggleVisibility(bool value) {
    for (const TimeoutData& data : _timeouts) {
        value ? data.Bar->Show() : data.Bar->Hide();
    }
}

CooldownBar* CooldownBarManager::FindBar(const BaseState* state) const {
    const auto found =
        std::ranges::find_if(_timeouts, [state](const TimeoutData& data) { return data.State == state; });
    return found != _timeouts.end() ? found->Bar : nullptr;
}

CooldownBarManager::TimeoutData* CooldownBarManager::Find(const BaseState* state) {
    const auto found =
        std::ranges::find_if(_timeouts, [state](const TimeoutData& data) { return data.State == state; });
    return found != _timeouts.end() ? &*found : nullptr;
}

void CooldownBarManager::OnStart(const CooldownStartSignal& signal) {
    // A second start for a state that already has a bar is ignored, so the first one's times
    // stand.
    if (signal.State == nullptr || Find(signal.State) != nullptr) {
        return;
    }
    CooldownBar& bar = _cooldownBarPool->Spawn();
    if (SceneObject* holder = Holder(CooldownBar::HolderName)) {
        bar.Object().SetParent(holder, KeepPlace::Local);
    }
    bar.PlaceAt(signal.State->GetRoundProgressBarPosition());
    // Time and MaxTime are separate, so a cooldown can begin partly spent: 3 seconds left of 6
    // starts at half.
    _timeouts.push_back({.State = signal.State, .Bar = &bar, .MaxTimeout = signal.MaxTime, .Timeout = signal.Time});
    if (signal.State->GetCurrentSubLevel() == _subLevelManager->GetSubLevelType()) {
        bar.Visible();
    } else {
        bar.Unvisible();
    }
}

void CooldownBarManager::OnStop(const CooldownStopSignal& signal) {
    const auto found =
        std::ranges::find_if(_timeouts, [&signal](const TimeoutData& data) { return data.State == signal.State; });
    // A null state in the signal releases nothing, even if the search matched an entry whose own
    // state is gone.
    if (signal.State != nullptr && found != _timeouts.end()) {
        Release(static_cast<size_t>(found - _timeouts.begin()));
    }
}

void CooldownBarManager::OnUpdated(const CooldownUpdatedSignal& signal) {
    if (TimeoutData* data = signal.State != nullptr ? Find(signal.State) : nullptr) {
        data->Bar->PlaceAt(signal.State->GetRoundProgressBarPosition());
    }
}

void CooldownBarManager::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    MoveHolder(signal.SubLevelType);
    ShowSubLevel(signal.SubLevelType);
}

void CooldownBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    switch (signal.NewGameState) {
        case GameState::PreGameplay:
            ToggleVisibility(false);
            break;
        case GameState::Gameplay:
            ToggleVisibility(true);
            break;
        case GameState::GameOver:
        case GameState::Victory:
            // The bars go back to the pool here, not just out of sight, so no cooldown outlasts
            // the end of the game.
            ReleaseAll();
            break;
        default:
            break;
    }
}

void CooldownBarManager::Release(size_t index) {
    // The bar is read before the erase, which destroys the entry. Erasing also shifts later
    // entries down by one, so code that releases several walks from the end.
    CooldownBar* bar = _timeouts[index].Bar;
    _timeouts.erase(_timeouts.begin() + static_cast<std::ptrdiff_t>(index));
    bar->Hide();
    _cooldownBarPool->Despawn(*bar);
}

void CooldownBarManager::ReleaseAll() {
    while (!_timeouts.empty()) {
        Release(_timeouts.size() - 1);
    }
}

void CooldownBarManager::DropOrphans() {
    // The test comes before the decrement takes effect in the body: three entries are visited as
    // 2, 1, 0, and an empty list stops at once without using a wrapped index.
    for (size_t index = _timeouts.size(); index-- > 0;) {
        if (!_timeouts[index].State) {
            Release(index);
        }
    }
}

void CooldownBarManager::ShowSubLevel(ESubLevelType subLevel) {
    DropOrphans();
    for (const TimeoutData& data : _timeouts) {
        if (data.State->GetCurrentSubLevel() == subLevel) {
            data.Bar->Visible();
        } else {
            data.Bar->Unvisible();
        }
    }
}

// On the main sub-level the holder returns to its anchored origin. On others it is set opposite
// the camera position, so a camera at (10, -4) puts it at (-10, 4), with its Z kept. Without a
// holder there is nothing to move.
void CooldownBarManager::MoveHolder(ESubLevelType subLevel) {
    SceneObject* holder = Holder(CooldownBar::HolderName);
    if (holder == nullptr) {
        return;
    }
    if (subLevel == ESubLevelType::Main) {
        Engine::RectTransform::Of(*holder).SetAnchoredPosition({0, 0});
        return;
    }
    const Vector2 camera = SubLevelManager::GetCameraPosition(subLevel);
    holder->SetPosition({-camera.X, -camera.Y, holder->GetPosition().Z});
}

}  // namespace Game
