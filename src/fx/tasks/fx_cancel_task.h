#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class Image;
}

namespace Game {

class IWorker;
class UIGameCanvas;

/// The cancel mark that flashes at a worker whose task was taken back. It stays where the worker was.
class FXCancelTask final : public Component {
public:
    using Pool = FXPool<UIGameCanvas, FXCancelTask, IWorker*>;

    /// Fully shown at the worker's place.
    void Reinitialize(IWorker* worker);
    void OnSpawn(IWorker* worker) { Reinitialize(worker); }
    void OnDespawn();

    Engine::Image& GetImage() const { return *_image; }

    void Construct() override;
    void OnLateUpdate() override { _position.Follow(); }

private:
    Engine::Image* _image = nullptr;
    WorldPoint _position;
};

}  // namespace Game
