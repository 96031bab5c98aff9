/*
 * Maps each provider to the outline lent to it by the pool. `Show` reuses or spawns one and moves
 * it to the provider, while `Hide` and `ReturnAll` take the entry out before the pool gets the
 * outline back. Two flags gate `Show`: the developer switch can be undone, but the end of the
 * level cannot.
 */
#include "fx/outline/fx_outline_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/outline_provider.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/map_object_settings.h"
#include "map/tasks/task_signals.h"

namespace Game {

void FXOutlineManager::Construct() {
    _signalBus->Subscribe(this, &FXOutlineManager::OnGameStateChanged);
}

void FXOutlineManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXOutlineManager::OnGameStateChanged);
}

const OutlineSettings& FXOutlineManager::SettingsOf(const IOutlineProvider& provider) {
    static const OutlineSettings defaults;
    const OutlineSettings* settings = provider.GetOutlineSettings();
    // A provider without settings of its own shares one default set.
    return settings != nullptr ? *settings : defaults;
}

void FXOutlineManager::Show(IOutlineProvider& provider, FXOutline::EOutlineType type) {
    if (_unspawned || !_isEnabled) {
        return;
    }
    const OutlineSettings& settings = SettingsOf(provider);
    const bool isGreen = type == FXOutline::EOutlineType::Green;
    FXOutline* outline = nullptr;
    if (const auto found = _outlines.find(&provider); found != _outlines.end()) {
        outline = found->second;
        // This has to come before `Reinitialize`, which overwrites the type compared here. Red to
        // green fires the signal; green to green does not.
        if (isGreen && outline->GetCurrentType() != type) {
            _signalBus->Fire(OutlineShowSignal{});
        }
        outline->Reinitialize(type, settings.Thickness, settings.CustomOutlineType, settings.Size);
    } else {
        if (isGreen) {
            _signalBus->Fire(OutlineShowSignal{});
        }
        outline = &_outlinePool->Spawn(type, settings.Thickness, settings.CustomOutlineType, settings.Size);
        _outlines[&provider] = outline;
    }
    // Both branches end here, so a repeated `Show` also moves the outline to where the provider is
    // now.
    outline->Object().SetPosition(provider.GetOutlinePosition());
}

void FXOutlineManager::Hide(IOutlineProvider& provider) {
    const auto found = _outlines.find(&provider);
    if (found == _outlines.end()) {
        return;
    }
    // The outline is fetched first because erasing the entry invalidates `found`.
    FXOutline& outline = *found->second;
    _outlines.erase(found);
    _outlinePool->Despawn(outline);
    outline.Object().SetPosition({});
}

const FXOutline* FXOutlineManager::FindOutline(const IOutlineProvider& provider) const {
    const auto found = _outlines.find(&provider);
    return found != _outlines.end() ? found->second : nullptr;
}

void FXOutlineManager::OnDevHideUI(bool hide) {
    _isEnabled = !hide;
    if (hide) {
        ReturnAll();
    }
}

void FXOutlineManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
        ReturnAll();
        _unspawned = true;
    }
}

void FXOutlineManager::ReturnAll() {
    // The map is emptied before the first outline goes back, so no entry points to an outline that
    // the pool already holds.
    for (const auto& [provider, outline] : std::exchange(_outlines, {})) {
        _outlinePool->Despawn(*outline);
    }
}

}  // namespace Game
