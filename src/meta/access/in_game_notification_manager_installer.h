#pragma once

#include "engine/container/installer.h"

namespace Game {

/// Belongs in the container of a scene whose windows are the menu's: the manager shows its dialog when built.
class InGameNotificationManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;
};

}  // namespace Game
