#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class Installer;
}

namespace Game {

/// Fills a test's own container with the services of a level scene, as the level scope's template installs them,
/// less the installers that the test replaces with its own.
///
///     DiContainer level(Scenes::GetProjectContainer(), &host);
///     TestContextInstaller::InstallContext(level, {"TaskManagerInstaller"});
///     TestContextInstaller::RebindLevelSettingsTo(level, key);
class TestContextInstaller {
public:
    /// The template of every level's scope.
    static constexpr std::string_view SceneContextTemplate = "scopes/level";

    /// Builds the template under the container's host and installs each of its installers into the container, in
    /// their order, each injected from the container first. An installer whose class is named in
    /// `excludeInstallersTypes` is left out.
    static void InstallContext(DiContainer& container, const std::vector<std::string>& excludeInstallersTypes);
    /// Every level asked of the container gets the settings of that record. A binding of the container's parents
    /// stays beneath it.
    static void RebindLevelSettingsTo(DiContainer& container, const std::string& resourceName);

private:
    static void GatherInstallers(SceneObject& object, std::vector<Engine::Installer*>& installers);
};

}  // namespace Game
