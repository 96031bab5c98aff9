#pragma once

#include "engine/math/vector.h"
#include "workers/ai/ai_animation_state.h"

namespace Game {

struct SkeletonSkin;

/// A worker's picture, as its AI steps drive it.
class IAIViewController {
public:
    virtual ~IAIViewController() = default;

    virtual void SetVisibility(bool visible) = 0;
    virtual void SetDirection(eDirection direction) = 0;
    virtual Engine::Vector3 GetPosition() const = 0;
    virtual void ShowTeleportationEffect() = 0;
    virtual void ShowBoosterEffect(Engine::Vector3 position) = 0;
    virtual void SetSkin(const SkeletonSkin& skin) = 0;
};

}  // namespace Game
