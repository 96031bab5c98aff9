#include "config/version/groups.h"
#include "content/bundles/addressable_manager.h"
#include "content/bundles/common_bundle_provider_from_addressable.h"
#include "content/packs/addressables_halloween_level_pack.h"
#include "content/packs/addressables_strike5_level_pack.h"
#include "content/packs/level_group_handler.h"
#include "content/packs/level_pack.h"
#include "content/packs/level_pack_verificator.h"
#include "content/packs/pack_signals.h"
#include "content/packs/screen_unsleep_handler.h"
#include "core/context/configs.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The content services of the whole run: the start-up of the downloadable content, its shared assets, and the
/// level packs with their geometry. Pack n of a kind holds that kind's levels (n - 1) x length to n x length - 1.
class PackManagerInstaller final : public Installer {
public:
    int CountPack = 4;
    int LengthPack = 30;
    /// The project's settings count the event's packs.
    int Strike5CountPack = 0;
    int Strike5LengthPack = 5;
    int HallowenCountPack = 1;
    int HalloweenLengthPack = 30;

    void Describe(Fields& fields) override {
        fields("CountPack", CountPack);
        fields("LengthPack", LengthPack);
        fields("Strike5CountPack", Strike5CountPack);
        fields("Strike5LengthPack", Strike5LengthPack);
        fields("HallowenCountPack", HallowenCountPack);
        fields("HalloweenLengthPack", HalloweenLengthPack);
    }

    void InstallBindings(DiContainer& container) override {
        // The probe and the free-space check have an installer of their own, which a test of the content may leave out;
        // the collector, the facade and the icon locator come with the content lookup's, after this one.
        container.DeclareSignal<LoadedLevelPackSignal, QuitLoadingLevelPackSignal, RemovedLevelPackSignal,
                                StartedLoadingLevelPackSignal, LevelGroupChangedSignal, ChangeS3ServerSignal>();
        container.BindValue(Configs::Get().Urls);
        container.Bind<AddressableManager>();
        container.Bind<LevelGroupHandler>();
        container.Bind<ScreenUnsleepHandler>();
        container.Bind<CommonBundleProviderFromAddressable>().As<IBundleProvider>();
        container.BindFactory<LevelPack, int, std::string>();
        container.BindFactory<AddressablesLevelPack, int, std::string>();
        container.BindFactory<AddressablesStrike5LevelPack, int, std::string>();
        container.BindFactory<AddressablesHalloweenLevelPack, int, std::string>();
        BindGeometry(container);
        container.Bind<LevelPackVerificator>();
    }

private:
    void BindGeometry(DiContainer& container) const {
        container.BindValue(CountPack).WithId("CountPack");
        container.BindValue(LengthPack).WithId("LengthPack");
        container.BindValue(Strike5CountPack).WithId("Strike5CountPack");
        container.BindValue(Strike5LengthPack).WithId("Strike5LengthPack");
        container.BindValue(HallowenCountPack).WithId("HalloweenCountPack");
        container.BindValue(HalloweenLengthPack).WithId("HalloweenLengthPack");
    }
};

const ComponentType<PackManagerInstaller> packManagerInstallerType;

}  // namespace Game
