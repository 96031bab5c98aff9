#pragma once

#include "core/prelude.h"
#include "interactables/framework/providers/additional_target.h"

namespace Game {

class WindowManager;

/// Tells the player, on a tap on a shut staircase, that the goals of this sub-level come first.
class StaircaseBlockedHandler final : public Component, public IAdditionalTarget {
public:
    static constexpr std::string_view MessageKey = "game.error.goalnoncompleted";

    void OnTap() override;

private:
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
