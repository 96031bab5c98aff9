#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"

namespace Engine {
class RectTransform;
}

namespace Game {

class FXWinStarPool;
class FXWinStarPoolSecond;
class UIGlobalCanvas;

/// A star image of the global interface that flies to the win's star counter (see `FXWinStarManager`).
class FXWinStar final : public Component {
public:
    /// The flying stars, under "FXWinItems".
    using Pool = FXWinStarPool;
    /// Stars that a caller places and takes back itself, under "FXWinStar".
    using PoolSecond = FXWinStarPoolSecond;

    Engine::RectTransform& GetRectTransform() const { return *_rectTransform; }

    void OnSpawn(Vector3 position);
    /// Back as it was made: its anchors, full size and upright.
    void OnDespawn();
    void Construct() override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
    Vector2 _anchorMax;
    Vector2 _anchorMin;
};

class FXWinStarPool final : public FXPool<UIGlobalCanvas, FXWinStar, Vector3> {
public:
    using FXPool::FXPool;
};

class FXWinStarPoolSecond final : public FXPool<UIGlobalCanvas, FXWinStar, Vector3> {
public:
    using FXPool::FXPool;
};

}  // namespace Game
