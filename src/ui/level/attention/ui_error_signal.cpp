/*
 * Turns the signal of a task refused for lack of resources into one red flash of a canvas image.
 * Construct looks the image up once, and without it the signal is still heard but nothing is
 * shown.
 */
#include "ui/level/attention/ui_error_signal.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "map/tasks/task_signals.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

namespace {

constexpr Color Red{1, 0, 0, 1};

}  // namespace

void UIErrorSignal::Construct() {
    if (SceneObject* holder = _canvas->GetChildTransform("ErrorSignal")) {
        _image = holder->GetComponent<Engine::Image>();
    }
}

void UIErrorSignal::Initialize() {
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(
        this, [this](const auto& signal) { OnNotEnoughResources(signal.TaskTarget, signal.Stacks); });
}

void UIErrorSignal::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

bool UIErrorSignal::IsFlashing() const {
    // Asks by image, which is why the flash sequence is given _image as its target.
    return _image != nullptr && Tweens::IsTweening(_image);
}

void UIErrorSignal::OnNotEnoughResources(ITaskTarget* /*target*/, const ResourceStacks& /*resources*/) {
    if (_image == nullptr || IsFlashing()) {
        return;
    }
    // Alpha goes to 0.2 in 0.2 seconds and back to 0 in another 0.2, so refusals within those 0.4
    // seconds are ignored.
    Tweens::Sequence(this)
        .Append(Tweens::Tint(this, _image, Red.WithAlpha(FlashAlpha), FlashSeconds))
        .Append(Tweens::Tint(this, _image, Red.WithAlpha(0), FlashSeconds))
        .SetTarget(_image);
}

}  // namespace Game
