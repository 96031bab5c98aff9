/*
 * Finished tasks, applied bonuses and global state changes all lead into `TriggerFunction`, which
 * marks a trigger as reached and tests the condition. Once it holds, `Lift` fades the veil's
 * sprites and starts the reveal on the veil's controller, or is put off to a sub-level change
 * while that controller is inactive. The reveal raises the objects in list order, fades the
 * collected figures together and then advances the controller. `IsHidden` joins the two halves:
 * hiding sets it, the reveal clears it, and no trigger starts a lift while it is false.
 */
#include "interactables/kinds/zones/fade_object_state.h"

#include <algorithm>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/figure_renderer.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/zones/hidden_zone.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/view/view_signals.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {
namespace {

constexpr float VeilFadeSeconds = 1.4f;
constexpr float ObjectFadeSeconds = 1;
/// The figures reach full opacity in half of it.
constexpr float FigureFadeSeconds = 1;

// Only the first sprite found is faded; an object without one simply appears. Alpha drops to 0
// before the tween starts, so the fade runs from nothing to full.
void FadeInFirstSprite(const Owner* owner, SceneObject& object) {
    if (auto* sprite = object.GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetAlpha(0);
        Tweens::Fade(owner, sprite, 1, ObjectFadeSeconds);
    }
}

BaseState* CurrentBase(const StateController& controller) {
    return dynamic_cast<BaseState*>(controller.GetCurrentState());
}

}  // namespace

void FadeObjectState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_targetSpriteRenderers", _targetSpriteRenderers);
    fields("_condition", _condition);
    fields("_triggerObjects", _triggerObjects);
    fields("ObjectsInHiddenZone", ObjectsInHiddenZone);
    fields("ListenTriggerLastState", ListenTriggerLastState);
    fields("CheckGlobalChange", CheckGlobalChange);
    fields("IsHidden", IsHidden);
}

void FadeObjectState::Construct() {
    BaseState::Construct();
    // Null entries get no flag, so an unset slot in the data cannot hold back an `AND` condition.
    _triggerObjectStates.clear();
    for (const SceneObject* trigger : _triggerObjects) {
        if (trigger != nullptr) {
            _triggerObjectStates[trigger] = false;
        }
    }
    _signalBus->Subscribe(this, &FadeObjectState::OnGameStateChanged);
    _signalBus->Subscribe(this, &FadeObjectState::OnTaskStatusChanged);
    _signalBus->Subscribe(this, &FadeObjectState::OnBonusApplied);
    _signalBus->Subscribe(this, &FadeObjectState::OnStateChangedGlobal);
    _signalBus->Subscribe(this, &FadeObjectState::OnSubLevelChanged);
}

void FadeObjectState::Dispose() {
    _signalBus->Unsubscribe(this, &FadeObjectState::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &FadeObjectState::OnTaskStatusChanged);
    _signalBus->Unsubscribe(this, &FadeObjectState::OnBonusApplied);
    _signalBus->Unsubscribe(this, &FadeObjectState::OnStateChangedGlobal);
    _signalBus->Unsubscribe(this, &FadeObjectState::OnSubLevelChanged);
}

void FadeObjectState::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The test is on the state being left, so the objects sink whichever state follows the
    // loading.
    if (signal.OldGameState == GameState::LevelLoading) {
        HideHiddenObjects();
    }
}

void FadeObjectState::HideHiddenObjects() {
    for (SceneObject* object : ObjectsInHiddenZone) {
        if (object == nullptr) {
            continue;
        }
        HiddenZone::Sink(*object);
        if (auto* controller = object->GetComponent<StateController>()) {
            TryHideController(*controller);
        }
    }
    IsHidden = true;
    // Fired once, after the last object has sunk, so listeners meet the finished layout and not
    // one change per object.
    _signalBus->Fire(PathChangedSignal{});
}

void FadeObjectState::TryHideController(StateController& controller) {
    // The sinking has initialised its state again; a cooldown bar over it follows it down.
    if (BaseState* state = CurrentBase(controller)) {
        _signalBus->Fire(CooldownUpdatedSignal{state});
    }
}

void FadeObjectState::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus == ETaskStatus::Finished && signal.Task != nullptr) {
        // A task target of another type casts to null, which `CheckController` turns away.
        CheckController(dynamic_cast<const IInteractableTarget*>(signal.Task->GetTarget()));
    }
}

void FadeObjectState::OnStateChangedGlobal(const StateChangedGlobalSignal& signal) {
    if (CheckGlobalChange && signal.Controller != nullptr) {
        CheckController(signal.Controller);
    }
}

void FadeObjectState::OnBonusApplied(const BonusAppliedSignal& signal) {
    // A bonus skips `CheckController`, so its target counts as reached even if
    // `ListenTriggerLastState` is set and the target is still interactable.
    TriggerFunction(signal.Target);
}

void FadeObjectState::CheckController(const IInteractableTarget* target) {
    if (target == nullptr || (ListenTriggerLastState && target->IsInteractable())) {
        return;
    }
    TriggerFunction(target->GetSceneObject());
}

// The flag is stored before the condition is tested, so progress is kept when the veil cannot lift
// yet. With two triggers under `AND`, the first sets its flag and returns; the second finds both
// set and goes on to the lift. Under `OR` the first is enough.
void FadeObjectState::TriggerFunction(const SceneObject* object) {
    const auto trigger = _triggerObjectStates.find(object);
    if (object == nullptr || trigger == _triggerObjectStates.end()) {
        return;
    }
    trigger->second = true;
    if (!IsPossibleToNextState() || !IsHidden) {
        return;
    }
    if (!Veil().Object().IsActiveInHierarchy()) {
        _isLiftDue = true;
        return;
    }
    Lift();
}

void FadeObjectState::OnSubLevelChanged(const SubLevelChangedSignal& /*signal*/) {
    if (_isLiftDue && Veil().Object().IsActiveInHierarchy()) {
        // Cleared before the lift, so later sub-level changes do not start it again.
        _isLiftDue = false;
        Lift();
    }
}

void FadeObjectState::Lift() {
    Veil().StartRoutine(ShowHiddenObjects().EndsWith(this));
    PlaySound(AudioSettings.Finish);
    for (SpriteRenderer* sprite : _targetSpriteRenderers) {
        if (sprite != nullptr) {
            Tweens::Fade(this, sprite, 0, VeilFadeSeconds);
        }
    }
}

// With no flags at all, `all_of` is true and `any_of` is false, but that case is not reached from
// `TriggerFunction`, which returns first for an object that has no flag.
bool FadeObjectState::IsPossibleToNextState() const {
    const auto reached = [](const auto& entry) { return entry.second; };
    if (_condition == FadeObjectCondition::OR) {
        return std::ranges::any_of(_triggerObjectStates, reached);
    }
    return std::ranges::all_of(_triggerObjectStates, reached);
}

Routine FadeObjectState::ShowHiddenObjects() {
    // Cleared before the first wait: the reveal spans many frames, and a trigger reached meanwhile
    // must not start a second one.
    IsHidden = false;
    std::vector<FigureRenderer*> figures;
    for (SceneObject* object : ObjectsInHiddenZone) {
        if (object == nullptr) {
            continue;
        }
        HiddenZone::Raise(*object);
        auto* controller = object->GetComponent<StateController>();
        if (controller == nullptr) {
            FadeInFirstSprite(this, *object);
            // A plain object takes one end-of-frame wait and one with a controller takes two, so
            // the reveal is spread over frames. Two controllers and one plain object make five
            // waits before the figures start to fade.
            co_await EndOfFrame{};
            continue;
        }
        FadeInController(*controller, figures);
        co_await EndOfFrame{};
        // The state initialises again only after the object is back in place and active. The
        // outline, cooldown, path and light signals follow it, so their listeners run after the
        // new initialisation, and availability is updated one frame end later.
        HiddenZone::Reinitialize(*controller);
        controller->Realign();
        _signalBus->Fire(OutlineUpdatedSignal{controller});
        _signalBus->Fire(CooldownUpdatedSignal{CurrentBase(*controller)});
        _signalBus->Fire(PathChangedSignal{});
        _signalBus->Fire(LightSystemUpdated{});
        co_await EndOfFrame{};
        controller->UpdateAviability();
    }
    // Plain sprites have been fading since their own object rose; the figures have stayed
    // transparent until now and appear together.
    co_await ShowFadeIn(std::move(figures));
}

// There are three outcomes: a state without a figure renderer falls back to the sprite fade, a
// renderer with no figure loaded is logged and left out of the fade, and the others turn
// transparent and join `figures`.
void FadeObjectState::FadeInController(StateController& controller, std::vector<FigureRenderer*>& figures) const {
    const BaseState* state = CurrentBase(controller);
    auto* figure = state != nullptr ? dynamic_cast<FigureRenderer*>(state->GetAnimator()) : nullptr;
    if (figure == nullptr) {
        FadeInFirstSprite(this, controller.Object());
        return;
    }
    if (!figure->GetFigure()) {
        Log::TraceFormat(GameLogTag::Level, LogType::Warning, &controller.Object(),
                         "[FadeObjectState] {0} null skeleton in ShowHiddenObjects", controller.Object().GetName());
        return;
    }
    figure->SetColor(Color::White().WithAlpha(0));
    figures.push_back(figure);
}

Routine FadeObjectState::ShowFadeIn(std::vector<FigureRenderer*> figures) {
    float elapsed = 0;
    while (elapsed < FigureFadeSeconds) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        for (FigureRenderer* figure : figures) {
            // Opacity grows at twice the elapsed time and is capped at 1: 0.25 s gives 0.5, and
            // from 0.5 s on it stays 1.
            figure->SetColor(Color::White().WithAlpha(std::min(2 * elapsed, 1.0f)));
        }
    }
    // Reached after the full second even when `figures` is empty, so the controller does not move
    // on straight after the last object rises.
    Veil().NextState();
}

// The state needs a `StateController` up its hierarchy. Inactive objects are searched too, as
// `TriggerFunction` asks for the veil while its floor may not be shown.
StateController& FadeObjectState::Veil() const {
    return *Object().GetComponentInParent<StateController>(Inactive::Include);
}

const ComponentType<FadeObjectState> fadeObjectStateType;

}  // namespace Game
