#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "engine/container/pool.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// A pool of effect items that show under a holder of a canvas, such as "FXWinItems" of the global canvas or
/// "FXDroppableResources" of the level's canvas. The canvas is made only when its scope is built, after the installers
/// have run, so idle items wait under the pool's own parent and move under the holder as they are taken. Disposing
/// the pool takes back every item still out, so that none outlives its scope unseen.
///
///     container.Bind<FXPool<UIGlobalCanvas, FXWinStar, Vector3>>(StarTemplate, PoolSettings{.InitialSize = 1},
///                                                                 &Object(), "FXWinItems");
template <class Canvas, class T, class... Args>
class FXPool : public Engine::Pool<T, Args...>, public IDisposable {
public:
    FXPool(BlueprintHandle blueprint, PoolSettings settings, SceneObject* idleParent, std::string holderPath)
        : Engine::Pool<T, Args...>(std::move(blueprint), settings, idleParent), _holderPath(std::move(holderPath)) {}

    int GetOutCount() const { return static_cast<int>(_outItems.size()); }
    bool IsOut(const T& item) const { return std::ranges::find(_outItems, &item) != _outItems.end(); }

    /// Returns each item that is out once, whatever fails, then destroys the idle ones.
    void Dispose() override {
        for (T* item : std::vector<T*>(_outItems)) {
            try {
                this->Despawn(*item);
            } catch (const std::exception&) {
                // An item whose object has gone refuses; the others still go back.
            }
        }
        _outItems.clear();
        this->Clear();
    }

protected:
    void OnSpawned(T& item, Args... args) override {
        _outItems.push_back(&item);
        if (SceneObject* holder = FindHolder()) {
            item.Object().SetParent(holder, Engine::KeepPlace::Local);
        }
        Engine::Pool<T, Args...>::OnSpawned(item, args...);
    }

    void OnDespawned(T& item) override {
        std::erase(_outItems, &item);
        Engine::Pool<T, Args...>::OnDespawned(item);
    }

private:
    SceneObject* FindHolder() {
        if ((!_holder || _holder->IsDestroyed()) && _canvas) {
            _holder = _canvas->Object().Find(_holderPath);
        }
        return _holder;
    }

    std::string _holderPath;
    SceneObject* _holder = nullptr;
    std::vector<T*> _outItems;
    /// A scope without that canvas keeps the items under the pool's parent.
    InjectOptional<Canvas> _canvas;
};

}  // namespace Game
