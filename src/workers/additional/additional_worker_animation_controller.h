#pragma once

#include "workers/animation/worker_animation_controller.h"

namespace Game {

/// Faces the way the worker goes, and the player while it stands; it never waves.
class AdditionalWorkerAnimationController final : public WorkerAnimationController {
public:
    void Tick() override;
};

}  // namespace Game
