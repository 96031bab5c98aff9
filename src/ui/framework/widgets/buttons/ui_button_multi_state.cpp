/*
 * Steps through a row of scene objects, showing the one at the current index and wrapping round at
 * both ends. A click on an engine button reaches StepNext or StepPrevious, which works out the
 * index, hands it to SetState and then announces the step with sound and event. Construct shows
 * the first state before it starts to listen.
 */
#include "ui/framework/widgets/buttons/ui_button_multi_state.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<UIButtonMultiState> uiButtonMultiStateType;

void UIButtonMultiState::SetState(int stateIndex) {
    // An index outside the row is stored as given, and hides all the states because none matches
    // it.
    _currentState = stateIndex + 1;
    for (int index = 0; index < static_cast<int>(_states.size()); ++index) {
        if (_states[index]) {
            _states[index]->SetActive(index == stateIndex);
        }
    }
}

void UIButtonMultiState::Describe(Fields& fields) {
    fields("NextState", _nextState);
    fields("TwoButtonsMode", _twoButtonsMode);
    fields("PrevState", _prevState);
    fields("States", _states);
}

void UIButtonMultiState::Construct() {
    if (!_nextState || (_twoButtonsMode && !_prevState)) {
        Log::TraceError(GameLogTag::UI, "[UIButtonMultiState] Empty multi state button");
        return;
    }
    // One button in both roles would step forward and back on the same click, so it counts as a
    // next button only. A previous button set outside the mode is let go too, and Dispose then
    // leaves its listeners alone.
    if (!_twoButtonsMode || _prevState == _nextState) {
        _twoButtonsMode = false;
        _prevState = nullptr;
    }
    SetState(0);
    _nextState->OnClick.Add(this, &UIButtonMultiState::StepNext);
    if (_prevState) {
        _prevState->OnClick.Add(this, &UIButtonMultiState::StepPrevious);
    }
}

void UIButtonMultiState::Dispose() {
    if (_nextState) {
        _nextState->OnClick.Clear();
    }
    if (_prevState) {
        _prevState->OnClick.Clear();
    }
}

void UIButtonMultiState::StepNext() {
    const int count = static_cast<int>(_states.size());
    // With three states, index 2 goes to (2 + 1) % 3 = 0. An empty row must skip the remainder,
    // which would divide by zero.
    SetState(count == 0 ? 0 : (CurrentStateIndex() + 1) % count);
    AnnounceStep();
}

void UIButtonMultiState::StepPrevious() {
    const int count = static_cast<int>(_states.size());
    // With three states, index 0 goes to 2. The maximum keeps an empty row at 0 instead of -1.
    SetState(CurrentStateIndex() <= 0 ? std::max(count - 1, 0) : CurrentStateIndex() - 1);
    AnnounceStep();
}

void UIButtonMultiState::AnnounceStep() {
    UIButton2022::FireClickSound(_signalBus.Get());
    onClick.Invoke();
}

}  // namespace Game
