#pragma once

#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"

namespace Engine {

/// Binds one topic's services into the `Scope` on its object or above it. Its described fields are that topic's
/// designer settings, and its own `Inject` members come from the scopes above.
class Installer : public Component {
public:
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace Engine
