#include "engine/container/di_container.h"

#include <utility>

#include "engine/base/guarded.h"
#include "engine/container/scope.h"

namespace Engine {

namespace {

bool Serves(const Contract& contract, const Request& request) {
    if (contract.Type != request.Type || contract.Source->Id != request.Id) {
        return false;
    }
    const auto accepts = contract.Source->AcceptsConsumer;
    return !accepts || (request.Consumer && accepts(*request.Consumer));
}

std::string WordsFor(const Request& request) {
    const std::string consumer = request.Consumer ? NameOf(typeid(*request.Consumer)) : "A caller";
    const std::string id = request.Id.empty() ? "" : " \"" + std::string(request.Id) + "\"";
    return consumer + " needs " + std::string(request.Type->Name) + id;
}

}  // namespace

DiContainer::DiContainer(DiContainer* parent, SceneObject* host)
    : _parent(parent), _host(host), _signalBus(parent ? &parent->_signalBus : nullptr) {
    BindInstance(*this);
    BindInstance(_signalBus);
}

DiContainer::~DiContainer() {
    while (!_bindings.empty()) {
        _bindings.pop_back();
    }
}

SceneObject& DiContainer::Instantiate(const BlueprintHandle& blueprint, Placement placement) {
    placement.Container = this;
    return Engine::Instantiate(blueprint, placement);
}

void DiContainer::Build(std::span<Component* const> components) {
    _isBuilt = true;
    for (Binding& binding : _bindings) {
        if (!binding.IsLazy) {
            Make(binding);
        }
    }
    for (Component* component : components) {
        Wire(*component);
    }
    for (Binding& binding : _bindings) {
        binding.Finish();
    }
    InjectInto(components);
}

void DiContainer::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    std::vector<IInitializable*> initializables;
    for (const Binding& binding : _bindings) {
        if (binding.Initializable) {
            initializables.push_back(binding.Initializable);
        }
        if (binding.Tickable) {
            _tickables.push_back(binding.Tickable);
        }
        if (binding.LateTickable) {
            _lateTickables.push_back(binding.LateTickable);
        }
    }
    RunStep(initializables, &IInitializable::Initialize);
}

void DiContainer::Tick() {
    RunStep(_tickables, &ITickable::Tick);
}

void DiContainer::LateTick() {
    RunStep(_lateTickables, &ILateTickable::LateTick);
}

void DiContainer::Dispose() {
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    for (const Binding& binding : _bindings) {
        if (binding.Disposable && binding.IsFinished) {
            Guarded([&] { binding.Disposable->Dispose(); });
        }
    }
    for (const Binding& binding : _bindings) {
        if (binding.Storage && binding.Injected) {
            binding.Injected->EndLife();
        }
        if (binding.NewTree) {
            binding.NewTree->DestroyNow();
        }
    }
    EndLife();
}

Resolution DiContainer::Obtain(const Request& request, bool isOptional) {
    for (const DiContainer* scope = this; scope; scope = scope->_parent) {
        if (const Contract* contract = scope->FindOwn(request)) {
            return Supply(*contract);
        }
    }
    if (isOptional) {
        return {};
    }
    throw ContainerError(WordsFor(request) + ", which is not bound" + (_host ? " at " + _host->GetPath() : ""));
}

std::vector<Resolution> DiContainer::ObtainAll(const Request& request) {
    std::vector<Resolution> found;
    for (const DiContainer* scope = this; scope && found.empty(); scope = scope->_parent) {
        for (const Contract& contract : scope->_contracts.Of(request.Type)) {
            if (Serves(contract, request)) {
                found.push_back(Supply(contract));
            }
        }
    }
    return found;
}

void DiContainer::InjectInto(Injectable& object) {
    Wire(object);
    object.RunConstruct();
}

void DiContainer::InjectInto(std::span<Component* const> components) {
    for (Component* component : components) {
        Wire(*component);
    }
    for (Component* component : components) {
        component->RunConstruct();
    }
}

Binding& DiContainer::AddBinding(std::function<void(Binding&)> make) {
    if (_isBuilt) {
        throw ContainerError("A scope takes no bindings once it is built");
    }
    Binding& binding = _bindings.emplace_back();
    binding.Container = this;
    binding.Make = std::move(make);
    return binding;
}

const Contract* DiContainer::FindOwn(const Request& request) const {
    const auto isReserved = [](const Contract* contract) { return contract->Source->AcceptsConsumer != nullptr; };
    const Contract* best = nullptr;
    bool isAmbiguous = false;
    for (const Contract& contract : _contracts.Of(request.Type)) {
        if (!Serves(contract, request)) {
            continue;
        }
        if (!best || isReserved(&contract) > isReserved(best)) {
            best = &contract;
            isAmbiguous = false;
        } else if (isReserved(&contract) == isReserved(best) && contract.Source != best->Source) {
            isAmbiguous = true;
        }
    }
    if (isAmbiguous) {
        throw ContainerError(WordsFor(request) + ", which is bound more than once");
    }
    return best;
}

void* DiContainer::Finished(const Resolution& resolution) {
    if (resolution.Source) {
        resolution.Source->Finish();
    }
    return resolution.Value;
}

Resolution DiContainer::Supply(const Contract& contract) {
    Binding& binding = *contract.Source;
    binding.Container->Make(binding);
    if (!binding.Object) {
        throw ContainerError(std::string(contract.Type->Name) + " could not be made");
    }
    return {contract.Cast(binding.Object), &binding};
}

void DiContainer::Make(Binding& binding) {
    if (!binding.Make) {
        return;
    }
    std::exchange(binding.Make, nullptr)(binding);
    // A template with a scope of its own is injected from that one.
    const bool hasOwnScope = binding.NewTree && binding.NewTree->GetComponent<Scope>();
    if (binding.Injected && !hasOwnScope) {
        Wire(*binding.Injected);
    }
}

void DiContainer::Wire(Injectable& object) {
    if (object._injectionStage != Injectable::Stage::Fresh) {
        return;
    }
    object._injectionStage = Injectable::Stage::Wired;
    for (InjectionPoint* point = object._points; point; point = point->_next) {
        point->Wire(*this, object);
    }
}

template <class Step>
void DiContainer::RunStep(const std::vector<Step*>& participants, void (Step::*step)()) {
    for (Step* participant : participants) {
        if (_isDisposed) {
            return;
        }
        Guarded([&] { (participant->*step)(); });
    }
}

}  // namespace Engine
