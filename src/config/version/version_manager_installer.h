/*
 * Declares an installer that also offers the level groups as static lists, to be had without an
 * instance or a container.
 */
#pragma once

#include "config/version/groups.h"
#include "core/prelude.h"
#include "engine/container/installer.h"

namespace Game {

/// Binds the build's `GameVersion`.
class VersionManagerInstaller final : public Installer {
public:
    static std::vector<GameLevelGroup> GetLevelGroups();
    static std::vector<std::string> GetLevelGroupsAsString();

    void InstallBindings(DiContainer& container) override;
};

}  // namespace Game
