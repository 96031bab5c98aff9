/*
 * Keeps a map from each asking object to its open panel, with at most one panel per object. A
 * selecting signal adds an entry, a selected signal removes it, and the end of the level empties
 * the map. Removals go through one method, which keeps the map and the pool in step.
 */
#include "ui/level/choice/ui_selectable_resources_manager.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "interactables/kinds/choice/switch_restoreable_state.h"
#include "level/feedback/resource_choice_signals.h"
#include "level/states/game_state_signals.h"

namespace Game {

void UISelectableResourcesManager::Construct() {
    _signalBus->Subscribe(this, &UISelectableResourcesManager::OnResourcesSelected);
    _signalBus->Subscribe(this, &UISelectableResourcesManager::OnResourcesSelecting);
    _signalBus->Subscribe(this, &UISelectableResourcesManager::OnGameStateChanged);
}

void UISelectableResourcesManager::Dispose() {
    _signalBus->Unsubscribe(this, &UISelectableResourcesManager::OnResourcesSelected);
    _signalBus->Unsubscribe(this, &UISelectableResourcesManager::OnResourcesSelecting);
    _signalBus->Unsubscribe(this, &UISelectableResourcesManager::OnGameStateChanged);
}

UISelectableResources* UISelectableResourcesManager::FindPanel(const SwitchRestoreableState& state) const {
    // The cast only matches the map's key type; the lookup does not change the object.
    const auto found = _uiSelectableResources.find(const_cast<SwitchRestoreableState*>(&state));
    return found != _uiSelectableResources.end() ? found->second : nullptr;
}

void UISelectableResourcesManager::OnResourcesSelecting(const ResourcesSelectingSignal& signal) {
    SwitchRestoreableState* state = signal.State;
    // An object that asks twice keeps its first panel.
    if (_isDisposed || state == nullptr || _uiSelectableResources.contains(state)) {
        return;
    }
    const BalanceSettings* balance = state->GetBalanceSettings();
    // Without balance settings the offer is empty, and the panel opens with no choice buttons.
    const ResourceStacks offered = balance != nullptr ? balance->Give : ResourceStacks{};
    // Both callbacks hold the bare pointer, so the object must outlive its open panel.
    UISelectableResources& panel = _selectablePool->Spawn(
        offered, [state](EResourceType type) { state->OnClick(type); }, [state] { state->OnCancel(); });
    panel.MoveTo(state->GetProgressBarPosition());
    _uiSelectableResources.emplace(state, &panel);
}

void UISelectableResourcesManager::OnResourcesSelected(const ResourcesSelectedSignal& signal) {
    Close(signal.State);
}

void UISelectableResourcesManager::Close(SwitchRestoreableState* state) {
    const auto found = _uiSelectableResources.find(state);
    if (found == _uiSelectableResources.end()) {
        return;
    }
    UISelectableResources* panel = found->second;
    // The entry goes before the despawn, so code that runs during the despawn no longer finds this
    // panel as open.
    _uiSelectableResources.erase(found);
    _selectablePool->Despawn(*panel);
}

void UISelectableResourcesManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    switch (signal.NewGameState) {
        case GameState::Gameplay:
            // Play goes on after bought time: the objects may ask again.
            _isDisposed = false;
            break;
        case GameState::GameOver:
            // Set before the closing, so that an object which asks again while it is being
            // cancelled gets no new panel.
            _isDisposed = true;
            CloseAll(true);
            break;
        case GameState::Victory:
            _isDisposed = true;
            CloseAll(false);
            break;
        default:
            break;
    }
}

void UISelectableResourcesManager::CloseAll(bool isCancelled) {
    if (isCancelled) {
        // Each object takes its source back, so that play can go on after bought time; its own signal closes the
        // panel.
        std::vector<SwitchRestoreableState*> states;
        // The keys are copied first, because a cancellation can erase entries from the map, which
        // would invalidate the iterator of a loop over it.
        for (const auto& [state, panel] : _uiSelectableResources) {
            states.push_back(state);
        }
        for (SwitchRestoreableState* state : states) {
            state->OnCancel();
        }
    }
    // Closes whatever is left: all panels after a victory, or those whose cancellation did not
    // close them. The first entry is read afresh each time, since closing erases it.
    while (!_uiSelectableResources.empty()) {
        Close(_uiSelectableResources.begin()->first);
    }
}

}  // namespace Game
