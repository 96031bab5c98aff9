#include "config/experiments/flag_ab_tests.h"

#include "content/packs/pack_signals.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/record_type.h"
#include "meta/events/event_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

const RecordTypes<IABTest, ABTestEvent, ABTestStars, ABTestHintTutorial, ABTestReturnHome, ABTestMulticlick,
                  ABTestNewCDN, ABTestDoubleTripleAd, ABTestFPS, ABTestTutorials>
    flagAbTestTypes;

void ABTestEvent::Toggle(bool enabled, DiContainer& container) {
    Enabled = enabled;
    GetStorage(container).SetIsEventABTest(enabled);
    // The events of the other group are not this player's any more; the ended ids and the black list stay.
    if (auto* events = container.TryResolve<EventManager>()) {
        events->Reset();
    }
    container.GetSignalBus().Fire(LevelGroupChangedSignal{});
}

void ABTestStars::Toggle(bool enabled, DiContainer& container) {
    Enabled = enabled;
    GetStorage(container).SetIsStarsABTest(enabled);
    container.GetSignalBus().Fire(LevelGroupChangedSignal{});
}

void ABTestHintTutorial::Toggle(bool enabled, DiContainer& container) {
    Enabled = enabled;
    GetStorage(container).SetIsHintTutorial(enabled);
}

void ABTestReturnHome::Toggle(bool enabled, DiContainer& container) {
    Enabled = enabled;
    GetStorage(container).SetIsReturnHome(enabled);
}

void ABTestNewCDN::Toggle(bool enabled, DiContainer& container) {
    Enabled = enabled;
    GetStorage(container).SetIsNewCDN(enabled);
    // The content services point their downloads at the other network; a bus without them drops the signal.
    container.GetSignalBus().Fire(ChangeS3ServerSignal{});
}

}  // namespace Game
