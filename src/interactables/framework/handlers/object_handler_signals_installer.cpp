#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "level/feedback/tap_bar_signals.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

/// Declares on the level scene's bus the signals that level objects' handlers follow and that no other topic of the
/// level declares: the hammer's choice, the outline's updates, and the tap series' bars that the objects' figures
/// follow.
class ObjectHandlerSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<StartBonusSignal, StopBonusSignal, UpdateBonusSignal, CancelBonusSignal,
                                HammerBonusApplied, BonusAppliedSignal, OutlineUpdatedSignal, TapableBarStartedSignal,
                                TapableBarUpdatedSignal, TapableBarStopedSignal>();
    }
};

const ComponentType<ObjectHandlerSignalsInstaller> objectHandlerSignalsInstallerType;

}  // namespace Game
