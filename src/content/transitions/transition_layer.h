#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Game {

/// The objects over the whole screen that the transitions share: a cover for the fades and the image of the circle
/// wipes. Both stay hidden while no transition needs them.
class TransitionLayer final : public Component {
public:
    Engine::CanvasGroup* Cover = nullptr;
    Engine::Image* Circle = nullptr;
    /// On the cover, hidden but for the switch away from the start-up card: the same card, so that it lifts off the
    /// first screen instead of the screen first fading to dark.
    SceneObject* Card = nullptr;

    void Describe(Fields& fields) override;
};

}  // namespace Game
