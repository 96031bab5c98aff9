#pragma once

#include "ui/level/bars/generic_bar.h"

namespace Game {

/// The bar of a job that needs all of its workers at once, and of a building upgrade staged by a booster.
class InteractionBar final : public GenericBar {
public:
    static constexpr std::string_view HolderName = "InteractionBar";
    using Pool = Engine::Pool<InteractionBar>;
};

}  // namespace Game
