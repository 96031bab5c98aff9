#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "engine/math/color.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Game {

/// A free-standing label in the level's world, drawn by `VisualDebugManager`.
class DebugTextItem final : public Component {
public:
    using Pool = Engine::Pool<DebugTextItem>;

    void Describe(Fields& fields) override;

    void SetText(std::string text);
    void SetPosition(Vector3 position);

private:
    Engine::WorldText* _text = nullptr;
};

/// A coloured dot with a label in the level's world, drawn by `VisualDebugManager`.
class DebugPoint final : public Component {
public:
    using Pool = Engine::Pool<DebugPoint>;

    void Describe(Fields& fields) override;

    void SetText(std::string text);
    void SetColor(Color color);
    void SetPosition(Vector3 position);

private:
    Engine::WorldText* _text = nullptr;
    Engine::SpriteRenderer* _graphics = nullptr;
};

}  // namespace Game
