#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/container/injectable.h"

namespace Engine {

class Component;
class SceneObject;

/// One object of a container and how to get it. Installers shape it through `Binder`.
struct Binding {
    /// Notes the object, and which of the container's steps it takes part in.
    template <class T>
    void Hold(T& object) {
        Object = &object;
        Injected = ViewAs<Injectable>(object);
        Initializable = ViewAs<IInitializable>(object);
        Tickable = ViewAs<ITickable>(object);
        LateTickable = ViewAs<ILateTickable>(object);
        Disposable = ViewAs<IDisposable>(object);
    }

    /// Runs the object's injection steps, once.
    void Finish();

    DiContainer* Container = nullptr;
    std::string Id;
    bool (*AcceptsConsumer)(const Injectable&) = nullptr;
    bool IsLazy = false;
    /// Calls `Hold`. Empty once it has run, and for an object that was handed in.
    std::function<void(Binding&)> Make;

    void* Object = nullptr;
    std::shared_ptr<void> Storage;
    /// What was put into the scene for this binding, and sleeps until `Finish`.
    SceneObject* NewTree = nullptr;
    Component* NewComponent = nullptr;
    bool IsFinished = false;

    Injectable* Injected = nullptr;
    IInitializable* Initializable = nullptr;
    ITickable* Tickable = nullptr;
    ILateTickable* LateTickable = nullptr;
    IDisposable* Disposable = nullptr;

private:
    template <class View, class T>
    static View* ViewAs(T& object) {
        if constexpr (std::derived_from<T, View>) {
            return &object;
        } else if constexpr (std::is_polymorphic_v<T> && !std::is_final_v<T>) {
            return dynamic_cast<View*>(&object);
        } else {
            return nullptr;
        }
    }
};

/// A type under which a binding can be asked for.
struct Contract {
    template <class Asked, class Bound>
    static Contract Of(Binding& binding) {
        const auto cast = [](void* object) -> void* { return static_cast<Asked*>(static_cast<Bound*>(object)); };
        return {TypeOf<Asked>(), &binding, cast};
    }

    TypeId Type;
    Binding* Source;
    void* (*Cast)(void* object);
};

/// The chained settings of a binding: `container.Bind<GoalManager>().As<IGoalProvider>().Lazy()`.
template <class T>
class Binder {
public:
    Binder(Binding& binding, std::vector<Contract>& contracts) : _binding(binding), _contracts(contracts) {}

    /// It can also be asked for as these bases and interfaces.
    template <class... Interfaces>
    Binder& As() {
        (_contracts.push_back(Contract::Of<Interfaces, T>(_binding)), ...);
        return *this;
    }

    /// It can be asked for only as these, not as itself.
    template <class... Interfaces>
    Binder& OnlyAs() {
        std::erase_if(_contracts, [this](const Contract& contract) { return contract.Source == &_binding; });
        return As<Interfaces...>();
    }

    Binder& WithId(std::string id) {
        _binding.Id = std::move(id);
        return *this;
    }

    /// Only this class and its subclasses get it, in preference to a binding that is open to all.
    template <class Consumer>
    Binder& For() {
        _binding.AcceptsConsumer = [](const Injectable& consumer) {
            return dynamic_cast<const Consumer*>(&consumer) != nullptr;
        };
        return *this;
    }

    /// Made when first needed. A class that initialises, ticks or is disposed is needed from the start.
    Binder& Lazy() {
        _binding.IsLazy = !std::derived_from<T, IInitializable> && !std::derived_from<T, ITickable> &&
                          !std::derived_from<T, ILateTickable> && !std::derived_from<T, IDisposable>;
        return *this;
    }

private:
    Binding& _binding;
    std::vector<Contract>& _contracts;
};

}  // namespace Engine
