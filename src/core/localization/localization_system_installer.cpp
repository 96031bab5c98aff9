/*
 * Takes the language tables and the default language from the component's described fields and
 * passes both to the container as constructor arguments of `LocalizationSystem`. It also declares
 * the signal which that system fires when the language changes.
 */
#include "core/localization/localization_system.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

class LocalizationSystemInstaller final : public Installer {
public:
    std::vector<LocalizationAssetParams> LocalizationAssets;
    ELanguage DefaultLanguage = ELanguage::EN;

    void Describe(Fields& fields) override {
        fields("LocalizationAssets", LocalizationAssets);
        fields("DefaultLanguage", DefaultLanguage);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<LocalizationChangedSignal>();
        container.Bind<LocalizationSystem>(LocalizationAssets, DefaultLanguage);
    }
};

const ComponentType<LocalizationSystemInstaller> localizationSystemInstallerType;

}  // namespace Game
