#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class Button;
}

namespace Game {

/// A picker that shows one of a row of state objects, stepped on by a next button and, in two-buttons mode, back by a
/// previous one. Unlike the other buttons it does not wait for blocked input.
///
///     UIButtonMultiState: {NextState: Next, TwoButtonsMode: true, PrevState: Prev, States: [Low, Medium, High]}
class UIButtonMultiState final : public Component, public IDisposable {
public:
    /// Raised after every step by a click.
    Event<> onClick;

    int CurrentStateIndex() const { return _currentState - 1; }
    /// Without sound or event.
    void SetState(int stateIndex);

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void StepNext();
    void StepPrevious();
    void AnnounceStep();

    Engine::Button* _nextState = nullptr;
    bool _twoButtonsMode = false;
    Engine::Button* _prevState = nullptr;
    /// One more than the index, so that zero means none yet.
    int _currentState = 0;
    std::vector<SceneObject*> _states;

    InjectOptional<SignalBus> _signalBus;
};

}  // namespace Game
