#pragma once

#include "core/prelude.h"
#include "level/vocabulary/map_entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class GameManager;
class GamePauseManager;

/// A plant of the scenery that sways in the wind, each a little larger or smaller, paler or mirrored than the next.
/// It leans by "_Skew" of its swaying material, so its renderer draws with the `Sway` shader.
class Plant final : public MapEntity {
public:
    float ScaleAmount = 1;
    float RndScaleAmount = 0;
    float RndColorAmount = 0;
    bool IsRndFlip = false;
    /// The lean at the end of a sway, in degrees.
    float SkewAmount = 2;

    static constexpr std::string_view SkewProperty = "_Skew";
    static constexpr std::string_view SkewHeightProperty = "_SkewHeight";
    static constexpr std::string_view SpriteBoundsProperty = "_SpriteBounds";

    void Tick() override;
    bool IsNull() const { return _isNull; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Sway();

    bool _isNull = false;

    Inject<Engine::SpriteRenderer> _spriteRenderer;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
};

}  // namespace Game
