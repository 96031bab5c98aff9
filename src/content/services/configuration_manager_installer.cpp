#include "content/services/configuration_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/runtime/runtime.h"

namespace Game {

class ConfigurationManagerInstaller final : public Installer {
public:
    /// Under the build's read-only content folder.
    std::string BasePath = "cfg";
    /// Loaded, in this order, when the service is made.
    std::vector<std::string> AutoLoad;

    void Describe(Fields& fields) override {
        fields("BasePath", BasePath);
        fields("AutoLoad", AutoLoad);
    }

    void InstallBindings(DiContainer& container) override {
        const std::filesystem::path shipped = Engine::Runtime::Get<Engine::AssetStore>().GetShippedFolder();
        container.Bind<ConfigurationManager>(shipped / BasePath, AutoLoad);
    }
};

const ComponentType<ConfigurationManagerInstaller> configurationManagerInstallerType;

}  // namespace Game
