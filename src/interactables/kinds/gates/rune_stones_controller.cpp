/*
 * Matches taps against the order of `Buttons` with one counter, which holds the number of right
 * presses and so is also the index of the button expected next. A right press raises the counter,
 * plays a lighting clip and completes the button. A wrong one goes through Reset, which still
 * needs the old count to pick its clip. When the counter reaches the size of the list, Open takes
 * the object off the path and disables its collider, and later clicks return at once.
 */
#include "interactables/kinds/gates/rune_stones_controller.h"

#include <algorithm>

#include "engine/animation/figure_renderer.h"
#include "engine/animation/track_entry.h"
#include "engine/container/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"

namespace Game {
namespace {

/// An entry rewound stands just past its start, where its first pose shows.
constexpr float RewoundTime = 0.001f;
constexpr float BoundsSize = 1.2f;
constexpr float BoundsRise = 0.2f;
/// Open, the stones lie this many layers further back.
constexpr int OpenSink = 2;

/// The clip of the `count`-th right press, counted from 1.
std::string_view LitClip(int count) {
    // The lighting clips are the odd ones; Reset plays "2" and "4". From the third press on the
    // clip is "5", so a fourth button would replay it.
    switch (count) {
        case 1:
            return "1";
        case 2:
            return "3";
        default:
            return "5";
    }
}

}  // namespace

void RuneStonesController::Construct() {
    SteeringStateController::Construct();
    _pathController = this;
    SkeletalAnimation = Object().GetComponentInChildren<FigureRenderer>(Inactive::Include);
    _collider2D = Object().GetComponentInChildren<Collider>(Inactive::Include);
    if (SkeletalAnimation != nullptr) {
        SkeletalAnimation->Reset();
    }
}

bool RuneStonesController::IsLastState() const {
    return GetCurrentStateIndex() == GetStatesCount() - 1;
}

Engine::Rect RuneStonesController::GetBounds() const {
    const Vector3 position = Object().GetPosition();
    return Engine::Rect::Around({position.X, position.Y + BoundsRise}, {BoundsSize, BoundsSize});
}

void RuneStonesController::Click(IButton& button) {
    if (IsFinished()) {
        return;
    }
    // The finished check above keeps the expected button's index in range. The cast makes both
    // sides pointers to the same base, so that they can be compared.
    if (&button != static_cast<IButton*>(GetCurrentButton())) {
        Reset();
        return;
    }
    // Raised before the clip is chosen: the first right press makes it 1 and plays "1".
    ++_countPressedButton;
    PlayAnimation(LitClip(_countPressedButton));
    button.Complete();
    if (IsFinished()) {
        Open();
    }
}

void RuneStonesController::Open() {
    _pathController->DetachFromPath();
    SinkLayers(OpenSink);
    if (_collider2D != nullptr) {
        _collider2D->SetEnabled(false);
    }
    // No state is changed on opening, so the signal is fired by hand here.
    GetSignalBus().Fire(StateChangedSignal{});
}

void RuneStonesController::Reset() {
    // Must come before the counter is cleared: with one rune lit the clip is "2", with two it is
    // "4".
    PlayAnimation(_countPressedButton == 1 ? "2" : "4");
    _countPressedButton = 0;
    if (const auto* state = dynamic_cast<const BaseState*>(GetCurrentState()); state && state->AudioSettings.Special1) {
        _audioManager->Play(state->AudioSettings.Special1);
    }
    for (ButtonController* each : Buttons) {
        if (each != nullptr) {
            each->Return();
        }
    }
}

ButtonController* RuneStonesController::GetCurrentButton() const {
    return IsFinished() ? nullptr : Buttons[_countPressedButton];
}

bool RuneStonesController::IsFinished() const {
    // With no buttons this holds from the start, as 0 >= 0, and Click returns at once.
    return _countPressedButton >= static_cast<int>(Buttons.size());
}

std::vector<ButtonController*> RuneStonesController::GetRestButtons() const {
    // The clamp keeps the start of the range from passing the end. With three buttons and one
    // pressed, the second and third are returned.
    const auto pressed = std::min(static_cast<size_t>(_countPressedButton), Buttons.size());
    return {Buttons.begin() + static_cast<std::ptrdiff_t>(pressed), Buttons.end()};
}

void RuneStonesController::PlayAnimation(std::string_view name) {
    if (SkeletalAnimation == nullptr || !SkeletalAnimation->HasClip(name)) {
        return;
    }
    SkeletalAnimation->Play(name);
    if (const TrackHandle entry = SkeletalAnimation->GetCurrent()) {
        entry->SetTime(RewoundTime);
    }
}

const ComponentType<RuneStonesController> runeStonesControllerType;

}  // namespace Game
