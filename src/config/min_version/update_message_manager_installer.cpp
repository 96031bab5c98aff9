/*
 * Binds the service for the version notes together with its settings, which are read from the
 * component's "Settings" member. The type object at the end has static lifetime and stands for the
 * installer as a component type.
 */
#include "config/min_version/update_message_manager.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The one-time notes to the players of some versions.
class UpdateMessageManagerInstaller final : public Installer {
public:
    UpdateMessageManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.BindValue(Settings).For<UpdateMessageManager>();
        container.Bind<UpdateMessageManager>();
    }
};

const ComponentType<UpdateMessageManagerInstaller> updateMessageManagerInstallerType;

}  // namespace Game
