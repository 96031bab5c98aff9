/*
 * Checks that a ringing component without a clip stays silent even when its conditions arrive. The
 * fixture adds the component to a spawned crate, and the test starts play on the level's bus and
 * then fires the availability signal on the crate's own bus.
 */
#include "interactables/components/sound/phonecall_audio_component.h"

#include "engine/audio/audio_clip.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"
#include "level/states/game_state_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

/// A crate with a ringing component.
class PhonecallAudioComponentTest : public MapKindTest {
protected:
    PhonecallAudioComponent& Ringing(bool hasClip) {
        _crate = &Spawn("objects/drops/supply_crate", 1, [hasClip](SceneObject& object) {
            auto& ringing = object.AddComponent<PhonecallAudioComponent>();
            ringing.TargetStateController = &object.RequireComponent<StateController>();
            if (hasClip) {
                // The clip belongs to the state and not to the ringing component. Inactive
                // children are searched too, since a state's object may be switched off at this
                // point.
                object.GetComponentInChildren<BaseState>(Inactive::Include)->AudioSettings.Special1 =
                    Asset<AudioClip>("ui/click");
            }
        });
        Step();
        return _crate->Object().RequireComponent<PhonecallAudioComponent>();
    }

    void StartPlay() { Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Gameplay}); }

    StateController* _crate = nullptr;
};

TEST_F(PhonecallAudioComponentTest, ItListensOnItsObjectsOwnBusAndAStateWithoutItsClipNeverRings) {
    PhonecallAudioComponent& ringing = Ringing(false);
    StartPlay();
    // This goes to the bus of the crate's own container, not to Bus(), which carried the change of
    // game state.
    ContainerOf(*_crate).GetSignalBus().Fire(AviabilityChangedSignal{});
    EXPECT_FALSE(ringing.IsRinging());
}

}  // namespace
}  // namespace Game::Fakes
