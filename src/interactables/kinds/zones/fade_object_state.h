#pragma once

#include <map>
#include <vector>

#include "interactables/framework/base_state.h"

namespace Engine {
class FigureRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class IInteractableTarget;
class StateController;
struct BonusAppliedSignal;
struct GameStateChangedSignal;
struct StateChangedGlobalSignal;
struct SubLevelChangedSignal;
struct TaskStatusChangedSignal;

/// Which of its trigger objects a veil waits for. Names and numbers are data.
enum class FadeObjectCondition { AND, OR };

/// A veil over a hidden corner of the map: fog, rubble, a curtain. Its objects sink out of the map when the level has
/// loaded; once its trigger objects have been reached (all of them, or any one), the veil fades away, the objects rise
/// back one after another, and the veil's controller moves on.
///
/// It listens from its construction, whether or not it is its controller's current state.
class FadeObjectState final : public BaseState {
public:
    /// The objects to hide and reveal, in reveal order.
    std::vector<SceneObject*> ObjectsInHiddenZone;
    /// A trigger counts only once it is no longer interactable: it has reached its last, finished state.
    bool ListenTriggerLastState = false;
    /// Triggers are also looked at on every state change of any object, not only when a task finishes.
    bool CheckGlobalChange = false;
    /// Its objects are out of the map.
    bool IsHidden = true;

    void Describe(Fields& fields) override;

    /// Stops listening; the object's end does the same.
    void Dispose();

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnStateChangedGlobal(const StateChangedGlobalSignal& signal);
    void OnBonusApplied(const BonusAppliedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);

    void HideHiddenObjects();
    void TryHideController(StateController& controller);
    void CheckController(const IInteractableTarget* target);
    void TriggerFunction(const SceneObject* object);
    bool IsPossibleToNextState() const;
    /// Fades the veil and raises its objects.
    void Lift();
    Routine ShowHiddenObjects();
    /// Starts its fade and adds its figure to `figures` when its state shows one.
    void FadeInController(StateController& controller, std::vector<Engine::FigureRenderer*>& figures) const;
    Routine ShowFadeIn(std::vector<Engine::FigureRenderer*> figures);
    /// The veil's controller, which hosts the reveal: the veil's own state may be asleep.
    StateController& Veil() const;

    std::vector<Engine::SpriteRenderer*> _targetSpriteRenderers;
    FadeObjectCondition _condition = FadeObjectCondition::AND;
    std::vector<SceneObject*> _triggerObjects;
    /// Reached flags of the set trigger objects; a flag never returns to false.
    std::map<const SceneObject*, bool> _triggerObjectStates;
    /// Its triggers were reached while its floor was not shown, where no routine starts: it lifts once that floor is.
    bool _isLiftDue = false;
};

}  // namespace Game
