#include "core/context/host_context.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace Game {

const ComponentType<HostContext> hostContextType;

HostContext& HostContext::Get() {
    if (HostContext* existing = Scenes::FindComponent<HostContext>(Inactive::Include)) {
        return *existing;
    }
    SceneObject& host = SceneObject::Create("[HostContext]");
    host.KeepAcrossScenes();
    return host.AddComponent<HostContext>();
}

}  // namespace Game
