/*
 * Switches the console between option groups as the game state changes, and mirrors the console's
 * pins into the active save. Construct decides whether the panel runs at all, and Initialize and
 * Dispose both follow that flag, so the hooks and handlers are taken back just when they were set.
 * From then on a state signal swaps the group, and a change of the console's options reads the
 * saved pins back.
 */
#include "devtools/debug/debug_system.h"

#include <algorithm>

#include "core/context/game_version.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/i_debug_container.h"
#include "devtools/debug/i_debug_options_group.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

void DebugSystem::Construct() {
    if (_version->VersionType != GameVersionType::Prod) {
        IsEnabled = true;
        _debugConsole->Init();
    }
}

void DebugSystem::Initialize() {
    if (!IsEnabled) {
        return;
    }
    if (_signalBus) {
        _signalBus->Subscribe(this, &DebugSystem::OnGameStateChanged);
    }
    _debugConsole->SetHook(_debugConsole->UnpinAllHook, this, [this] { UnpinCurrentOptions(); });
    _debugConsole->SetHook(_debugConsole->PinCommittedHook, this, [this] { UpdatePinnedItems(); });
    _debugConsole->OptionsChanged.Add(this, &DebugSystem::OptionsOnOptionsUpdated);
}

void DebugSystem::Dispose() {
    if (!IsEnabled) {
        return;
    }
    if (_signalBus) {
        _signalBus->Unsubscribe(this, &DebugSystem::OnGameStateChanged);
    }
    _debugConsole->ClearHook(_debugConsole->UnpinAllHook, this);
    _debugConsole->ClearHook(_debugConsole->PinCommittedHook, this);
    _debugConsole->OptionsChanged.Remove(this, &DebugSystem::OptionsOnOptionsUpdated);
}

void DebugSystem::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The first group that accepts the state wins. A state that no group accepts leaves the
    // current group on show.
    const auto found = std::ranges::find_if(_debugOptionsGroups, [&signal](IDebugOptionsGroup* group) {
        return group->IsNeedActivate(signal.NewGameState);
    });
    if (found != _debugOptionsGroups.end()) {
        SetCurrentDebugGroup(*found);
    }
}

void DebugSystem::SetCurrentDebugGroup(IDebugOptionsGroup* group) {
    if (_currentDrawer) {
        _currentDrawer->DeInit();
        // The two interfaces are unrelated, so this casts across the object. A group that is not
        // also an IDebugContainer throws std::bad_cast.
        _debugConsole->RemoveContainer(dynamic_cast<IDebugContainer&>(*_currentDrawer));
    }
    _currentDrawer = group;
    if (_currentDrawer) {
        _currentDrawer->Init();
        _debugConsole->AddContainer(dynamic_cast<IDebugContainer&>(*_currentDrawer));
    }
}

// Pins

std::string DebugSystem::PinKey(const DebugOption& option) {
    std::string key = Format(PinButtonsPrefsFormat, option.Category, option.Name);
    // Category "Daily Rewards" and name "GetChest" give
    // "debug_pinned_button_DailyRewards_GetChest". Names that differ only in spaces share one key,
    // and a renamed option loses its pin.
    std::erase(key, ' ');
    return key;
}

bool DebugSystem::IsOptionWasPinned(const DebugOption* option) {
    return option && _saveManager->GetActiveStorage().Get<bool>(PinKey(*option), false);
}

void DebugSystem::SavePinState(const DebugOption& option, bool isPinned) {
    _saveManager->GetActiveStorage().Set(PinKey(option), isPinned);
}

void DebugSystem::OptionsOnOptionsUpdated() {
    for (const auto& option : _debugConsole->GetOptions()) {
        if (IsOptionWasPinned(option.get())) {
            _debugConsole->Pin(*option, DebugConsole::DefaultPinPosition);
        }
    }
}

void DebugSystem::UpdatePinnedItems() {
    for (const auto& option : _debugConsole->GetOptions()) {
        const bool isPinned = _debugConsole->IsPinned(*option);
        // An option that was never pinned gets no key in the save. One that was pinned before is
        // written as false once it is unpinned.
        if (isPinned || IsOptionWasPinned(option.get())) {
            SavePinState(*option, isPinned);
        }
    }
}

void DebugSystem::UnpinCurrentOptions() {
    // Only the options listed now are cleared, so saved pins of a group that is not on show
    // survive.
    for (const auto& option : _debugConsole->GetOptions()) {
        if (IsOptionWasPinned(option.get())) {
            SavePinState(*option, false);
        }
    }
    _debugConsole->UnpinAll();
}

}  // namespace Game
