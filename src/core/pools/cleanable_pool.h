#pragma once

#include <algorithm>
#include <vector>

#include "engine/container/injectable.h"
#include "engine/container/pool.h"

namespace Game {

/// A pool that takes back every item still out when it is disposed, so that no item outlives it unseen.
///
///     container.Bind<CleanablePool<Marker, Vector3, int, bool>>(MarkerTemplate, PoolSettings{}, parent);
template <class T, class... TParam>
class CleanablePool final : public Pool<T, TParam...>, public IDisposable {
public:
    using Pool<T, TParam...>::Pool;

    int GetOutCount() const { return static_cast<int>(_activeItems.size()); }

    /// Returns each item that is out once, whatever fails, then destroys the idle ones.
    void Dispose() override {
        for (T* item : std::vector<T*>(_activeItems)) {
            try {
                this->Despawn(*item);
            } catch (const std::exception&) {
                // An item that is already back refuses; the others still go.
            }
        }
        _activeItems.clear();
        this->Clear();
    }

protected:
    void OnSpawned(T& item, TParam... param) override {
        _activeItems.push_back(&item);
        Pool<T, TParam...>::OnSpawned(item, param...);
    }

    void OnDespawned(T& item) override {
        std::erase(_activeItems, &item);
        Pool<T, TParam...>::OnDespawned(item);
    }

private:
    std::vector<T*> _activeItems;
};

}  // namespace Game
