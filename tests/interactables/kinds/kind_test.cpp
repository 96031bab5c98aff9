#include "tests/interactables/kinds/kind_test.h"

#include "engine/container/installer.h"
#include "level/feedback/producing_signals.h"
#include "level/feedback/restoreable_signals.h"
#include "level/feedback/round_bar_signals.h"
#include "level/feedback/tap_bar_signals.h"
#include "tests/interactables/kinds/recording_effect.h"

namespace Game {

/// The bars over level objects, which the level's canvas declares.
class KindBarSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<
            ProducingStartSignal, ProducingStopSignal, ProducingSpeedChangedSignal, RoundBarStartSignal,
            RoundBarStopSignal, RoundBarSpeedChangedSignal, RestoreableStartRestoreSignal, RestoreableStopRestoreSignal,
            RestoreableSpeedChangedSignal, TapableBarStartedSignal, TapableBarUpdatedSignal, TapableBarStopedSignal>();
    }
};

const ComponentType<KindBarSignalsInstaller> kindBarSignalsInstallerType;
const ComponentType<RecordingEffect> recordingEffectType;

}  // namespace Game
