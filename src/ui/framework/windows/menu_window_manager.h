#pragma once

#include "ui/framework/windows/window_manager.h"

namespace Game {

/// The menu scene's window manager. It announces itself to the project for as long as the scene lives.
class MenuWindowManager final : public WindowManager {
public:
    MenuWindowManager() { _isPrimaryManager = false; }

    void Initialize() override;
    void Dispose() override;
};

}  // namespace Game
