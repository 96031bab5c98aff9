#pragma once

#include "core/prelude.h"

namespace Game {

class DebugConsole;
class IDebugOptionsGroup;
class ISaveManager;
struct DebugOption;
struct GameStateChangedSignal;
struct GameVersion;

/// The debug options panel of the builds that are not for players: it shows in the console the one option group that
/// the game state asks for, and keeps in the active save which of the console's rows the tester pinned, so that they
/// are pinned again whenever the console lists them, in this run or a later one.
class DebugSystem final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr const char* PinButtonsPrefsFormat = "debug_pinned_button_{0}_{1}";

    bool IsEnabled = false;

    /// The group shown now, or none.
    IDebugOptionsGroup* GetCurrentGroup() const { return _currentDrawer; }
    /// The save key of an option's pin: the format with its category and name, without any space.
    static std::string PinKey(const DebugOption& option);

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void SetCurrentDebugGroup(IDebugOptionsGroup* group);

    bool IsOptionWasPinned(const DebugOption* option);
    void SavePinState(const DebugOption& option, bool isPinned);
    void OptionsOnOptionsUpdated();
    void UpdatePinnedItems();
    void UnpinCurrentOptions();

    IDebugOptionsGroup* _currentDrawer = nullptr;

    InjectOptional<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<GameVersion> _version;
    Inject<DebugConsole> _debugConsole;
    InjectAll<IDebugOptionsGroup> _debugOptionsGroups;
};

}  // namespace Game
