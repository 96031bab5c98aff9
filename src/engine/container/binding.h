#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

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

/// A container's contracts, kept by type in the order they were made: the objects of a scene ask the scopes above
/// them for thousands of things as it is built, and a walk through all of a scope's contracts for each was a
/// twentieth of a level's load.
class ContractList {
public:
    void Add(const Contract& contract) { _byType[contract.Type].push_back(contract); }
    /// Every contract of `binding` goes.
    void RemoveOf(const Binding& binding);
    /// The contracts of one type, oldest first.
    std::span<const Contract> Of(TypeId type) const;

private:
    std::unordered_map<TypeId, std::vector<Contract>> _byType;
};

/// The chained settings of a binding: `container.Bind<GoalManager>().As<IGoalProvider>().Lazy()`.
template <class T>
class Binder {
public:
    Binder(Binding& binding, ContractList& contracts) : _binding(binding), _contracts(contracts) {}

    /// It can also be asked for as these bases and interfaces.
    template <class... Interfaces>
    Binder& As() {
        (_contracts.Add(Contract::Of<Interfaces, T>(_binding)), ...);
        return *this;
    }

    /// It can be asked for only as these, not as itself.
    template <class... Interfaces>
    Binder& OnlyAs() {
        _contracts.RemoveOf(_binding);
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
    ContractList& _contracts;
};

}  // namespace Engine
