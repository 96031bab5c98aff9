/*
 * Gives the container the configured game version and the signal for a changed level group, and
 * lists the level groups from the enum itself.
 */
#include "config/version/version_manager_installer.h"

#include "core/context/configs.h"
#include "core/logging/log.h"

namespace Game {

const ComponentType<VersionManagerInstaller> versionManagerInstallerType;

// A group added to the enum appears in both lists without an edit here.
std::vector<GameLevelGroup> VersionManagerInstaller::GetLevelGroups() {
    return EnumValues<GameLevelGroup>();
}

std::vector<std::string> VersionManagerInstaller::GetLevelGroupsAsString() {
    std::vector<std::string> names;
    for (const GameLevelGroup group : GetLevelGroups()) {
        names.push_back(EnumName(group));
    }
    return names;
}

void VersionManagerInstaller::InstallBindings(DiContainer& container) {
    // The configuration must be in place before the bindings are installed.
    const GameVersion& version = Configs::Get().Version;
    Log::Trace(GameLogTag::Manager, "Version: " + version.Version);
    container.DeclareSignal<LevelGroupChangedSignal>();
    container.BindValue(version);
}

}  // namespace Game
