#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/pickups/level_time_booster_manager.h"
#include "level/timer/dev_mode_lose_handler.h"
#include "level/timer/increase_level_time_handler.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "level/timer/timeout_handler.h"
#include "level/timer/timer_sounds.h"

namespace Game {

/// The level's countdown and the handlers around it. It belongs to the level scene, so all of them end with it.
class TimeManagerInstaller final : public Installer {
public:
    TimeManagerSettings TimeManagerSettings;
    Game::TimeRestoreSettings TimeRestoreSettings;
    /// Played at the time bar's fill point while extra time comes in.
    Asset<Template> TimeIncreaseEffect{"fx/player/time_increase"};

    void Describe(Fields& fields) override {
        fields("TimeManagerSettings", TimeManagerSettings);
        fields("TimeRestoreSettings", TimeRestoreSettings);
        fields("TimeIncreaseEffect", TimeIncreaseEffect);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<GoldTimeoutSignal, GoldTimeRestoreSignal, ThirtySecondTimeoutSignal,
                                ThirtySecondTimeRestoreSignal, BronzeTimeRestoreSignal, TimeoutSignal,
                                TimeManagerInitializedSignal, AdditionalTimeAddedSignal, LevelTimerStopSignal>();
        // Everything that sends it lives in the level: the fail window, time collected on the map, the bot.
        container.DeclareSignal<IncreaseLevelTimeSignal>();
        container.BindValue(TimeManagerSettings).For<TimeManager>();
        container.BindValue(TimeRestoreSettings).For<TimeManager>();
        container.BindNewObject<TimerSounds>("TimerSounds");
        container.Bind<TimeManager>();
        container.Bind<TimeoutHandler>();
        container.Bind<IncreaseLevelTimeHandler>(TimeIncreaseEffect);
        container.Bind<DevModeLoseHandler>();
        container.Bind<LevelTimeBoosterManager>();
    }
};

const ComponentType<TimeManagerInstaller> timeManagerInstallerType;

}  // namespace Game
