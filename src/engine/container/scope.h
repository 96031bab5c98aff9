#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

/// Gives its object and everything beneath it a container of its own, filled by the installers found there in
/// hierarchy order.
///
/// On the root of a scene it is the scene's scope, on the tree given to `Scenes::LoadProject` the project's. The
/// container is initialised when the object starts, ticks while the object is active, and is disposed with it.
class Scope final : public Component {
public:
    Scope();
    ~Scope() override;

    DiContainer& GetContainer() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    friend class Composer;

    std::unique_ptr<DiContainer> _container;
};

}  // namespace Engine
