#pragma once

#include "core/prelude.h"

namespace Game {

/// The screens whose backgrounds the live-ops service may replace.
enum class BackgroundScreenType { None, Loading, Menu };

/// After the live-ops service delivered a background image.
struct BackgroundSpriteLoadedSignal {};

/// The background images that the live-ops service delivers, once per screen kind; none until loaded.
///
/// TODO: the live-ops adapter implements and binds it; until then no screen asks for it.
class BackgroundSpriteManager {
public:
    virtual ~BackgroundSpriteManager() = default;

    virtual Asset<Sprite> MenuBackgroundSprite() const = 0;
    virtual Asset<Sprite> LoadingBackgroundSprite() const = 0;
};

}  // namespace Game
