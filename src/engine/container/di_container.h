#pragma once

#include <deque>
#include <span>
#include <stdexcept>

#include "engine/container/binding.h"
#include "engine/container/factory.h"
#include "engine/container/pool.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scenes.h"

namespace Engine {

/// A fault in how a scope is put together, such as a missing or ambiguous binding.
class ContainerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct Request {
    TypeId Type;
    std::string_view Id;
    const Injectable* Consumer = nullptr;
};

struct Resolution {
    void* Value = nullptr;
    Binding* Source = nullptr;
};

/// The services of one scope: the project, a scene or a single object.
///
///     void GoalManagerInstaller::InstallBindings(DiContainer& container) {
///         container.DeclareSignal<GoalCompleteSignal, AllGoalsCompletedSignal>();
///         container.BindValue(Settings).For<GoalManager>();
///         container.Bind<GoalManager>().As<IGoalProvider>();
///     }
///
/// Each binding is a single instance, made when the scope is built unless it is lazy. Everything is made and wired
/// before any `Construct` runs, so cycles resolve. What a scope lacks is looked up in the scopes above. The container
/// and its `SignalBus` are always bound.
class DiContainer final : public Owner {
public:
    /// `host` is the parent of the scene objects that the container makes when no other is named.
    explicit DiContainer(DiContainer* parent = nullptr, SceneObject* host = nullptr);
    ~DiContainer() override;

    // Binding services and values

    /// The arguments go to the constructor.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        return AddBinding<T>([... args = std::move(args)](Binding& binding) mutable {
            Keep(binding, MakeUnwired<T>(std::move(args)...));
        });
    }

    /// A copy of a value, such as a settings record.
    template <class T>
    Binder<T> BindValue(T value) {
        return Bind<T>(std::move(value));
    }

    /// An object that someone else owns and keeps alive. It is neither injected nor initialised, ticked or disposed.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        return AddBinding<T>([&instance](Binding& binding) { binding.Object = &instance; });
    }

    template <class T, class... Args>
    auto BindFactory() {
        return BindValue(Factory<T, Args...>([this](Args... args) { return Create<T>(std::forward<Args>(args)...); }));
    }

    template <class... Signals>
    void DeclareSignal() {
        _signalBus.Declare<Signals...>();
    }

    // Binding components

    /// A component of the scope's hierarchy: `BindComponent(Object().RequireComponent<StateController>())`.
    template <class T>
    Binder<T> BindComponent(T& component) {
        return AddBinding<T>([&component](Binding& binding) { binding.Hold(component); });
    }

    /// Components for an `InjectAll`, in this order. They take no part in the container's steps.
    template <class T>
    void BindComponents(const std::vector<T*>& components, const std::string& id = "") {
        for (T* component : components) {
            BindInstance(*component).WithId(id);
        }
    }

    template <class T>
    Binder<T> BindNewComponent(SceneObject& object) {
        return AddBinding<T>([&object](Binding& binding) {
            T& component = object.AddDormantComponent<T>();
            binding.NewComponent = &component;
            binding.Hold(component);
        });
    }

    /// A component on a new object of that name, which is destroyed with the scope.
    template <class T>
    Binder<T> BindNewObject(std::string name) {
        return BindTemplate<T>([name = std::move(name)](SceneObject* parent) -> SceneObject& {
            return SceneObject::CreateDormant(name, parent).AddComponent<T>().Object();
        });
    }

    /// The first component `T` in a new instance of the template, which is destroyed with the scope.
    template <class T>
    Binder<T> BindTemplate(BlueprintHandle blueprint, SceneObject* parent = nullptr) {
        return AddBinding<T>([this, blueprint = std::move(blueprint), parent](Binding& binding) {
            binding.NewTree = &blueprint.Build(parent ? parent : _host);
            binding.Hold(binding.NewTree->RequireComponentInChildren<T>());
        });
    }

    template <class T, class... Args>
    auto BindComponentFactory(BlueprintHandle blueprint, SceneObject* parent = nullptr) {
        return BindValue(ComponentFactory<T, Args...>([this, blueprint, parent](Args... args) -> T& {
            const auto configure = [&]([[maybe_unused]] SceneObject& object) {
                if constexpr (sizeof...(Args) > 0) {
                    object.RequireComponentInChildren<T>().Configure(args...);
                }
            };
            SceneObject& object = Instantiate(blueprint, {.Parent = parent, .Prepare = configure});
            return object.RequireComponentInChildren<T>();
        }));
    }

    template <class T, class... Args>
    auto BindPool(BlueprintHandle blueprint, PoolSettings settings = {}, SceneObject* parent = nullptr) {
        return Bind<Pool<T, Args...>>(std::move(blueprint), settings, parent);
    }

    // Asking

    template <class T>
    T& Resolve(std::string_view id = "") {
        return *static_cast<T*>(Finished(Obtain({TypeOf<T>(), id}, false)));
    }

    template <class T>
    T* TryResolve(std::string_view id = "") {
        return static_cast<T*>(Finished(Obtain({TypeOf<T>(), id}, true)));
    }

    /// A new injected object that belongs to the caller. The arguments go to the constructor.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        std::shared_ptr<T> object = MakeUnwired<T>(std::forward<Args>(args)...);
        if constexpr (std::derived_from<T, Injectable>) {
            InjectInto(*object);
        }
        return object;
    }

    /// A new instance of the template, injected from this scope.
    SceneObject& Instantiate(const BlueprintHandle& blueprint, Placement placement = {});

    SignalBus& GetSignalBus() { return _signalBus; }
    DiContainer* GetParent() const { return _parent; }
    SceneObject* GetHost() const { return _host; }

    // The life of the scope, driven by `Scope`

    /// Makes the eager bindings and injects them together with the components that lie in this scope.
    void Build(std::span<Component* const> components = {});
    void Initialize();
    void Tick();
    void LateTick();
    /// Whether a tick has anything to do; known once the scope is initialised.
    bool HasTickables() const { return !_tickables.empty(); }
    bool HasLateTickables() const { return !_lateTickables.empty(); }
    /// Ends the life of every service. Their memory stays, and the bus still passes signals up.
    void Dispose();

    // For the injection points and the scene

    Resolution Obtain(const Request& request, bool isOptional);
    std::vector<Resolution> ObtainAll(const Request& request);
    void InjectInto(Injectable& object);
    void InjectInto(std::span<Component* const> components);

private:
    template <class T, class... Args>
    static std::shared_ptr<T> MakeUnwired(Args&&... args) {
        InjectionCapture capture;
        std::shared_ptr<T> object = std::make_shared<T>(std::forward<Args>(args)...);
        capture.GiveTo(*object);
        return object;
    }

    template <class T>
    static void Keep(Binding& binding, std::shared_ptr<T> object) {
        binding.Hold(*object);
        binding.Storage = std::move(object);
    }

    template <class T>
    Binder<T> AddBinding(std::function<void(Binding&)> make) {
        return Binder<T>(AddBinding(std::move(make)), _contracts).template As<T>();
    }

    Binding& AddBinding(std::function<void(Binding&)> make);
    const Contract* FindOwn(const Request& request) const;
    static void* Finished(const Resolution& resolution);
    static Resolution Supply(const Contract& contract);
    void Make(Binding& binding);
    void Wire(Injectable& object);

    template <class Step>
    void RunStep(const std::vector<Step*>& participants, void (Step::*step)());

    DiContainer* _parent;
    SceneObject* _host;
    SignalBus _signalBus;
    std::deque<Binding> _bindings;
    ContractList _contracts;
    std::vector<ITickable*> _tickables;
    std::vector<ILateTickable*> _lateTickables;
    bool _isBuilt = false;
    bool _isInitialized = false;
    bool _isDisposed = false;
};

}  // namespace Engine
