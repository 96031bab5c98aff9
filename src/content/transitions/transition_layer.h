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

    void Describe(Fields& fields) override;
};

}  // namespace Game
