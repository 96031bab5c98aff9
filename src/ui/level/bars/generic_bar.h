#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Game {

/// A small gauge on the level canvas that stands over a point of the map, wherever the camera goes.
class GenericBar : public Component {
public:
    /// Shown or see-through; a see-through bar keeps running.
    void Visible();
    void Unvisible();
    void Enable(bool trigger);
    bool IsVisible() const;

    void SetFill(float progress);
    float GetFill() const;
    /// Where on the map the bar stands.
    void PlaceAt(Vector3 worldPosition);

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnLateUpdate() override;

private:
    Engine::Image* _fill = nullptr;
    /// An icon of the bar's template, switched off whenever it is placed.
    Engine::Image* _image = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    WorldPoint _place;
};

// Each kind has its own pool, so it has its own type.
class ProducingBar final : public GenericBar {
public:
    static constexpr std::string_view HolderName = "ProducingBar";
    using Pool = Engine::Pool<ProducingBar>;
};

class WorkerProducingBar final : public GenericBar {
public:
    static constexpr std::string_view HolderName = "WorkerProducingBar";
    using SecondPool = Engine::Pool<WorkerProducingBar>;
};

class RoundBar final : public GenericBar {
public:
    static constexpr std::string_view HolderName = "RoundBar";
    using Pool = Engine::Pool<RoundBar>;
};

class RestoreableBar final : public GenericBar {
public:
    static constexpr std::string_view HolderName = "RestoreableBar";
    using Pool = Engine::Pool<RestoreableBar>;
};

}  // namespace Game
