#pragma once

#include <limits>
#include <vector>

#include "engine/base/weak.h"
#include "engine/container/inject.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct PoolSettings {
    int InitialSize = 0;
    /// How many idle items are kept; one returned beyond that is destroyed.
    int MaxSize = std::numeric_limits<int>::max();
    /// An empty pool doubles its number of items instead of making one.
    bool GrowsByDoubling = false;

    void Describe(Fields& fields);
};

/// The part of `Pool` that does not depend on the type of its items.
class PoolBase : public Service {
public:
    int GetIdleCount() const { return static_cast<int>(_idle.size()); }
    int GetActiveCount() const { return _total - GetIdleCount(); }

    /// Destroys the idle items.
    void Clear();

protected:
    PoolBase(BlueprintHandle blueprint, PoolSettings settings, SceneObject* parent);

    void Construct() override;
    Component& Take();
    void PutBack(Component& item);
    void DropSurplus();

private:
    virtual Component& Adopt(SceneObject& newObject) = 0;
    void Grow(int count);

    /// An idle item, with the life of its memory: an item returned from the destruction of a tree that it was lent to
    /// goes down with that tree, and is freed when the scene switches.
    struct Idle {
        Component* Item;
        Lifetime Memory;
    };

    BlueprintHandle _blueprint;
    PoolSettings _settings;
    SceneObject* _parent;
    std::vector<Idle> _idle;
    int _total = 0;
    Inject<DiContainer> _container;
};

/// Lends out scene objects made from one template.
///
///     container.BindPool<TaskMarker, Vector3>(MarkerTemplate, {.InitialSize = 4}, MarkerRoot);
///     Inject<Pool<TaskMarker, Vector3>> _markers;
///
/// An item is activated and then gets `OnSpawn(args...)`; it is deactivated, put back under the pool's parent and then
/// gets `OnDespawn()`. Both are optional. Returning an item empties every `Weak` to it and stops its routines.
template <class T, class... Args>
class Pool : public PoolBase {
public:
    Pool(BlueprintHandle blueprint, PoolSettings settings, SceneObject* parent)
        : PoolBase(std::move(blueprint), settings, parent) {}

    T& Spawn(Args... args) {
        T& item = static_cast<T&>(Take());
        OnSpawned(item, args...);
        return item;
    }

    /// Throws for an item that is already idle.
    void Despawn(T& item) {
        PutBack(item);
        OnDespawned(item);
        DropSurplus();
    }

protected:
    virtual void OnCreated(T& /*item*/) {}

    virtual void OnSpawned(T& item, Args... args) {
        if constexpr (requires { item.OnSpawn(args...); }) {
            item.OnSpawn(args...);
        }
    }

    virtual void OnDespawned(T& item) {
        if constexpr (requires { item.OnDespawn(); }) {
            item.OnDespawn();
        }
    }

private:
    Component& Adopt(SceneObject& newObject) override {
        T& item = newObject.RequireComponent<T>();
        OnCreated(item);
        return item;
    }
};

}  // namespace Engine
