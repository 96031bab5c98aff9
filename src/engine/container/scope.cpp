/*
 * Passes the object's start and its updates on to the container that the scope owns, through a
 * getter that throws while there is none yet.
 */
#include "engine/container/scope.h"

#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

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
    DiContainer& container = GetContainer();
    // The two questions below are put to the container only once it has been initialised.
    container.Initialize();
    // The scopes of most level objects tick nothing late, some nothing at all.
    World::Get().LeaveUpdates(*this, !container.HasTickables(), !container.HasLateTickables());
}

void Scope::OnUpdate() {
    GetContainer().Tick();
}

void Scope::OnLateUpdate() {
    GetContainer().LateTick();
}

}  // namespace Engine
