#pragma once

#include "core/prelude.h"
#include "engine/container/installer.h"
#include "map/tasks/task_enums.h"

namespace Engine {
class Renderer;
}

namespace Game {

class IInputHandler;
class IState;
class InputHandler;
class StateController;

/// Composes one level object into its own container: its states and controller, its handlers (availability, outline,
/// light, bonus, tap input, material animation, highlight, booster effect, animation pause, tutorial) and its own
/// signals. It sits on the object's root beside a `Scope`.
///
/// A new kind of object is a state or controller class and a template: the installer binds whichever `StateController`
/// the template puts on the root and every `IState` beneath it. Only a kind that needs another handler derives an
/// installer and overrides the one binding step that differs.
class InteractableInstaller : public Installer {
public:
    /// The id under which `BonusAcceleration` is bound for the object's bonus handler.
    static constexpr std::string_view BonusAccelerationId = "BonusAcceleration";

    /// The speed-up that the acceleration bonus gives this object.
    float BonusAcceleration = 2;
    /// Its skeletal animations stand still while the game is paused.
    bool PauseAnimationsWhenGamePaused = true;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;

protected:
    virtual void BindBonusHandler(DiContainer& container);
    virtual void BindController(DiContainer& container);
    virtual void BindOutlineHandler(DiContainer& container, ETaskManagerMode mode);
    virtual void BindInputHandler(DiContainer& container);

    /// Every state of the object, inactive ones included, in hierarchy order: the controller's order. A level object
    /// nested in it, with a scope of its own, keeps its states to itself.
    std::vector<IState*> ResolveStates() const;
    /// Every renderer of the object but particles and those of the level objects nested in it, for the material
    /// animator.
    std::vector<Engine::Renderer*> ResolveRenderers() const;
    void BindAdditionalInterface(DiContainer& container);
    void BindAdditionalTutorial(DiContainer& container);
    /// The controller on the root, bound as itself and as every interface of the base controller; a subclass adds the
    /// interfaces of its own controller to the binder.
    Binder<StateController> BindStateController(DiContainer& container, StateController& controller);

    /// A tap handler of that class, added to the root as a new component.
    template <class Handler>
    void BindNewInputHandler(DiContainer& container) {
        container.BindNewComponent<Handler>(Object()).template As<InputHandler, IInputHandler>();
    }

private:
    void DeclareSignals(DiContainer& container);
};

}  // namespace Game
