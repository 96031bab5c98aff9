#include "config/liveops/background_sprite_manager.h"
#include "config/liveops/balancy_manager.h"
#include "config/liveops/balancy_payment_manager.h"
#include "config/liveops/promo_game_event_manager.h"
#include "config/liveops/rate_window_settings.h"
#include "core/context/configs.h"
#include "engine/container/installer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "services/liveops/http_live_ops_client.h"

namespace Game {

/// The live-ops client and the game's adapter to it, with the features that it serves: the cross-promotion, the
/// payments record, the backgrounds and the rate-prompt rules. Before the ad service, whose documents it serves.
///
///     BalancyManagerInstaller: {}
class BalancyManagerInstaller final : public Installer {
public:
    /// The device's copies of the service's data, in the data folder.
    static constexpr std::string_view DeviceFolder = "liveops";

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BalancyEventDeactivatedSignal, BalancyNewEventActivatedSignal,
                                BalancySmartObjectsInitializedSignal, PromoGameEventUpdateSignal,
                                BalancyLocalizationChangedSignal, BalancyInitializedSignal,
                                BackgroundSpriteLoadedSignal, BalancyDictionariesReadySignal>();
        container
            .Bind<Services::HttpLiveOpsClient>(Engine::Runtime::Options().DataDirectory / DeviceFolder,
                                               Configs::Get().BalancyConfigs.ImagesUrl)
            .As<Services::ILiveOpsClient>();
        container.Bind<BalancyManager>();
        container.Bind<PromoGameEventManager>();
        container.Bind<BalancyPaymentManager>();
        container.Bind<BackgroundSpriteManager>();
        container.Bind<RateWindowSettings>();
    }
};

const ComponentType<BalancyManagerInstaller> balancyManagerInstallerType;

}  // namespace Game
