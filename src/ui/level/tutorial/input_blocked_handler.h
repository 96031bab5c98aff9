#pragma once

#include "core/prelude.h"
#include "map/input/input_ui_signals.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

struct GameStateChangedSignal;

/// Turns what a tutorial step lets the player touch into the input service's terms: the objects that alone take
/// taps, a short hold after a step that closes on any touch, and a block of the map while the step's text has pages
/// to turn.
class InputBlockedHandler final : public Service, public IUIElement, public IInitializable, public IDisposable {
public:
    /// Only the step kinds that point at objects filter the map; the others let any tap through, a moment later.
    void SetFilterObjects(std::vector<SceneObject*> objects, TutorialWindow::EState kind);
    /// Lifts the filter.
    void SetFilterObjects();
    const std::vector<SceneObject*>& GetFilterObjects() const { return _filterObjects; }

    void EnableBlocked();
    void DisableBlocked();
    bool IsShowing() const { return true; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::vector<SceneObject*> _filterObjects;
    TutorialWindow::EState _currentState = TutorialWindow::EState::None;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
