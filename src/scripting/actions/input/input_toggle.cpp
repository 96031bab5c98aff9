/*
 * Looks up the task prediction provider in SetOption and, on update, enables or disables
 * prediction as Toggle says. A null provider is skipped and the action still finishes, so the
 * script can move on.
 */
#include "scripting/actions/input/input_toggle.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "map/tasks/task_prediction_provider.h"

namespace Game {

namespace {

const GraphActionType<InputToggle> inputToggleType;

}  // namespace

void InputToggle::Describe(Fields& fields) {
    fields("Toggle", Toggle);
}

void InputToggle::SetOption(DiContainer& container) {
    _taskPredictionProvider = container.TryResolve<ITaskPredictionProvider>();
}

void InputToggle::OnUpdate() {
    if (_taskPredictionProvider) {
        if (Toggle) {
            _taskPredictionProvider->EnablePrediction();
        } else {
            _taskPredictionProvider->DisablePrediction();
        }
    }
    Finish();
}

}  // namespace Game
