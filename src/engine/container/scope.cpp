#include "engine/container/scope.h"

#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"

namespace Engine {

const ComponentType<Scope> scopeType;

Scope::Scope() = default;
Scope::~Scope() = default;

DiContainer& Scope::GetContainer() const {
    if (!_container) {
        throw ContainerError("The scope at " + Object().GetPath() + " is not built yet");
    }
    return *_container;
}

void Scope::OnStart() {
    GetContainer().Initialize();
}

void Scope::OnUpdate() {
    GetContainer().Tick();
}

void Scope::OnLateUpdate() {
    GetContainer().LateTick();
}

}  // namespace Engine
