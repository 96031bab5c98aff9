#pragma once

#include "core/prelude.h"

namespace Game {

class FreeSpaceManager;
class ISaveManager;
class LevelSettingsManager;
class MenuWindowManager;
class NetworkManager;
class PackManager;
class UIButton2022;
class WindowManager;

/// One level of the strike-five map: a look for each state, and, while it is the level to play, a button that opens
/// the level's briefing once its pack is on the device.
class LevelStrike5Button final : public Component {
public:
    /// The values are designer data.
    enum class ButtonState { Disabled = 0, Enabled = 1, Done = 2, Current = 3 };

    /// Only the current level can be started.
    void SetLevel(int levelGlobal, int strikeLevelIndex, ButtonState newState);
    void UpdateState(ButtonState newState);
    void OnButtonClick();
    void TryShowBriefingWindow();

    ButtonState State() const { return _currentState; }
    bool Interactable() const;
    void SetInteractable(bool isInteractable);
    int LevelGlobal() const { return _levelGlobal; }
    int StrikeLevelIndex() const { return _strikeLevelIndex; }

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    SceneObject* _disabled = nullptr;
    SceneObject* _enabled = nullptr;
    SceneObject* _done = nullptr;
    SceneObject* _current = nullptr;
    UIButton2022* _button = nullptr;

    ButtonState _currentState = ButtonState::Disabled;
    int _levelGlobal = 0;
    int _strikeLevelIndex = 0;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<PackManager> _packCollector;
    Inject<NetworkManager> _networkManager;
    Inject<FreeSpaceManager> _freeSpaceManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
