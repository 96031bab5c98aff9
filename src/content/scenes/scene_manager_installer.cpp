/*
 * Binds what scene switching needs: the signals, the factories for the switch command and its
 * steps, the list of built-in scenes and the manager itself. The factories' argument types have to
 * agree with the ones their users inject.
 */
#include "content/scenes/command_state_load.h"
#include "content/scenes/scene_loader_command.h"
#include "content/scenes/scene_manager.h"
#include "content/scenes/scene_signals.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The queue of scene switches for the whole run.
class SceneManagerInstaller final : public Installer {
public:
    // Lets the installer's data replace the default list below.
    void Describe(Fields& fields) override { fields("SceneInBuild", _sceneInBuild); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<SceneUnloadSignal, SceneLoadedSignal>();
        container.BindFactory<SceneLoaderCommand, std::string, SceneLoaderCommand::Callback>();
        container.BindFactory<CommandStateInitialized>();
        container.BindFactory<CommandStateFadeIn>();
        container.BindFactory<CommandStateFadeOut>();
        container.BindFactory<CommandStateLoad, std::string, CommandStateLoad::Callback>();
        container.BindFactory<CommandStateUnload>();
        // The id must equal the one on SceneManager's injected list. A scene missing from this
        // list is looked up in the downloadable content instead.
        container.BindValue(_sceneInBuild).WithId("SceneInBuild").For<SceneManager>();
        container.Bind<SceneManager>();
    }

private:
    /// The scenes that ship with the game; the others come with the downloadable content.
    std::vector<std::string> _sceneInBuild{"init", "empty", "test", "menu", "kernel", "intro"};
};

const ComponentType<SceneManagerInstaller> sceneManagerInstallerType;

}  // namespace Game
