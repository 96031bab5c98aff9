/*
 * Registers the save's signals, the manager that answers for ISaveManager, and two handlers.
 * SaveChangeHandler injects ISaveManager, so it depends on the binding made under that interface.
 */
#include "engine/container/installer.h"
#include "save/backend_save_handler.h"
#include "save/preferences_save_manager.h"
#include "save/save_change_handler.h"
#include "save/save_signals.h"

namespace Game {

class SaveManagerInstaller final : public Installer {
public:
    bool UseProjectConfig = false;

    void Describe(Fields& fields) override { fields("UseProjectConfig", UseProjectConfig); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<SaveSignal, PostSaveSignal, SaveFailedSignal, SaveReloadSignal, ResetProgressSignal>();
        // The flag from the described fields is handed on here, so it has to be filled before
        // InstallBindings runs.
        container.Bind<PreferencesSaveManager>(UseProjectConfig).As<ISaveManager>();
        container.Bind<SaveChangeHandler>();
        container.Bind<BackendSaveHandler>();
    }
};

const ComponentType<SaveManagerInstaller> saveManagerInstallerType;

}  // namespace Game
