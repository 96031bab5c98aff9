#pragma once

#include <string>

#include "engine/container/pool.h"
#include "engine/scene/scene_object.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

/// A pool of pieces that show under one holder of the level canvas, such as "TapableBar". The canvas is made by its
/// own installer, so a piece finds its holder when it is lent out; in a scene without the canvas it stays under the
/// pool.
template <class T, class... Args>
class CanvasHolderPool : public Engine::Pool<T, Args...> {
public:
    CanvasHolderPool(Engine::BlueprintHandle blueprint, Engine::PoolSettings settings, Engine::SceneObject* parent,
                     std::string holder)
        : Engine::Pool<T, Args...>(std::move(blueprint), settings, parent), _holder(std::move(holder)) {}

protected:
    void OnSpawned(T& item, Args... args) override {
        if (Engine::SceneObject* holder = _canvas ? _canvas->GetChildTransform(_holder) : nullptr) {
            item.Object().SetParent(holder, Engine::KeepPlace::Local);
        }
        Engine::Pool<T, Args...>::OnSpawned(item, args...);
    }

private:
    std::string _holder;
    Engine::InjectOptional<UIGameCanvas> _canvas;
};

}  // namespace Game
