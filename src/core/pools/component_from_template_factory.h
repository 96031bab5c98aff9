#pragma once

#include "core/prelude.h"
#include "engine/container/di_container.h"

namespace Game {

/// Makes one component from a template: a new instance under the parent, injected from the container.
template <class T>
class ComponentFromTemplateFactory {
public:
    ComponentFromTemplateFactory(BlueprintHandle template_, DiContainer& container, SceneObject* transformGroup)
        : _template(std::move(template_)), _container(container), _transformGroup(transformGroup) {}

    T& Create() const {
        return _container.Instantiate(_template, {.Parent = _transformGroup}).template RequireComponentInChildren<T>();
    }

private:
    BlueprintHandle _template;
    DiContainer& _container;
    SceneObject* _transformGroup;
};

}  // namespace Game
