#pragma once

#include "core/prelude.h"
#include "engine/scene/blueprint.h"

namespace Game {

/// A pooled component that knows the template it was made from, so that it can go back to the pool of that
/// template. `OnSpawn` runs once its object is active; `OnDespawn` once it is inactive again.
template <class... TParam>
class ICustomTemplatePoolable {
public:
    virtual ~ICustomTemplatePoolable() = default;

    /// Usually the `Asset<Template>` field that it was spawned from: `return _template.Get();`.
    virtual const Blueprint* GetTemplate() const = 0;
    virtual void OnSpawn(TParam... param) = 0;
    virtual void OnDespawn() = 0;
};

}  // namespace Game
