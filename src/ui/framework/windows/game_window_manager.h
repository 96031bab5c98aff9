#pragma once

#include "ui/framework/windows/window_manager.h"

namespace Game {

/// The level scene's window manager. It announces itself to the project for as long as the scene lives.
class GameWindowManager final : public WindowManager {
public:
    GameWindowManager() { _isPrimaryManager = false; }

    void Initialize() override;
    void Dispose() override;
};

}  // namespace Game
