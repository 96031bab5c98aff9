#pragma once

#include "ui/level/bars/generic_bar.h"

namespace Game {

/// The bar that drains while a button, switch or looping tap object rests between uses.
class CooldownBar final : public GenericBar {
public:
    static constexpr std::string_view HolderName = "CooldownBar";
    using Pool = Engine::Pool<CooldownBar>;

    void Show() { Enable(true); }
    void Hide() { Enable(false); }
};

}  // namespace Game
