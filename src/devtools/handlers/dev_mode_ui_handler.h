#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class FXOutlineManager;
class FXPlayer;
class FXTaskMarkerFailedManager;
class GameWindowManagerMirror;
class TaskMarkerManager;
class UIFpsCounter;
class UIGameCanvas;
struct DevModeCommandSignal;

/// The developer's `HideUI` command: the level's canvas, effects, markers, outlines and frame-rate readout go, so that
/// the map can be seen bare. The next press of the pause button brings them back through `ShowUI`.
class DevModeUIHandler final : public Service, public IInitializable, public IDisposable {
public:
    /// Brings the interface back when it is hidden, and does nothing otherwise.
    void ShowUI();
    bool IsUIHidden() const { return _uiHided; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);
    void OnUICheat(bool hide);

    bool _uiHided = false;

    Inject<SignalBus> _signalBus;
    InjectOptional<GameWindowManagerMirror> _gameWindowManagerMirror;
    Inject<UIGameCanvas> _uiGameCanvas;
    Inject<FXPlayer> _fxPlayer;
    Inject<TaskMarkerManager> _taskMarkerManager;
    Inject<FXTaskMarkerFailedManager> _fxTaskMarkerFailedManager;
    Inject<FXOutlineManager> _fxOutlineManager;
    Inject<UIFpsCounter> _uiFpsCounter;
};

}  // namespace Game
