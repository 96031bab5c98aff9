/*
 * Checks when local saves are written and when they are pushed to the backend, by stepping game
 * time. SaveLocally() sets a level, saves and steps a frame; the code under test later hands the
 * storage to ScriptedPusher, which notes the level in Levels and leaves a promise in Pending.
 * Settle() answers the oldest open promise, so a test decides whether a push succeeds, fails or
 * hangs. The Pusher member is initialised by Load(), so the installers are in place before a test
 * body runs.
 */
#include "engine/container/installer.h"
#include "level/stars/star_signals.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_signals.h"
#include "meta/lives/energy_signals.h"
#include "save/backend_save_handler.h"
#include "save/save_change_handler.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "tests/app/game_test.h"
#include "tests/save/save_neighbours.h"

namespace Game {

/// The change handler with the signals that its neighbours will declare.
class SaveHandlersTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BoosterCountChangedSignal, BonusCountChangedSignal, EnergyCountChangedSignal,
                                StarsUpdatedSignal>();
        container.Bind<SaveChangeHandler>();
    }
};

const ComponentType<SaveHandlersTestInstaller> saveHandlersTestInstallerType;

namespace {

struct SaveHandlersTest : Testing::GameTest {
    static ScriptedPusher& Load() {
        return LoadInstallers({"VersionManagerInstaller", "SaveManagerInstaller", "SaveNeighboursInstaller",
                               "SaveHandlersTestInstaller"})
            .Resolve<ScriptedPusher>();
    }

    /// A local write at the end of this frame, as any component asks for one.
    void SaveLocally(int level = 1) {
        Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(level);
        Get<ISaveManager>().Save();
        Step();
    }

    size_t Pushes() const { return Pusher.Levels.size(); }

    ScriptedPusher& Pusher = Load();
};

TEST_F(SaveHandlersTest, ChangesOfTheMetaEconomyInOneFrameAreOneLocalWrite) {
    const auto& writes = Record<PostSaveSignal>();
    Bus().Fire(BoosterCountChangedSignal{});
    Bus().Fire(BonusCountChangedSignal{});
    Bus().Fire(EnergyCountChangedSignal{4, 5});
    Bus().Fire(StarsUpdatedSignal{7});

    Step();

    EXPECT_EQ(writes.size(), 1);
}

TEST_F(SaveHandlersTest, TheFirstPushWaitsThreeSecondsAfterStartUp) {
    SaveLocally(2);
    StepSeconds(2.8);
    EXPECT_EQ(Pushes(), 0);

    StepSeconds(0.4);
    EXPECT_EQ(Pusher.Levels, std::vector{2});
    Pusher.Settle(true);
    EXPECT_TRUE(HasLogged("BrainCloud save pushed "));
}

TEST_F(SaveHandlersTest, ManySavesAfterAPushAreOnePushThreeSecondsLater) {
    SaveLocally();
    StepSeconds(3.1);
    Pusher.Settle(true);

    // Ten saves 0.2 seconds apart take little more than 2 seconds, so the three-second gap is
    // still open at the first check and 1.1 seconds more close it. The pusher reads the level at
    // the moment of the push, hence 11 and none of 2 to 10.
    for (int level = 2; level <= 11; ++level) {
        SaveLocally(level);
        StepSeconds(0.2);
    }
    EXPECT_EQ(Pushes(), 1);
    StepSeconds(1.1);

    EXPECT_EQ(Pusher.Levels, (std::vector{1, 11}));
}

TEST_F(SaveHandlersTest, AFailedPushHoldsBackTheNextForAMinute) {
    SaveLocally();
    StepSeconds(3.1);
    Pusher.Settle(false);
    EXPECT_TRUE(HasLogged("BrainCloud save push failed. Identity attach at process"));

    // Saving every second keeps a change waiting, so the missing push can only be due to the hold
    // after the failure.
    for (int second = 0; second < 58; ++second) {
        SaveLocally();
        StepSeconds(1);
    }
    EXPECT_EQ(Pushes(), 1);
    StepSeconds(2.1);

    EXPECT_EQ(Pushes(), 2);
}

TEST_F(SaveHandlersTest, APausePushesAtOnceUnlessAPushIsInFlight) {
    SaveLocally();
    StepSeconds(3.1);
    Pusher.Settle(true);
    StepSeconds(1);

    // Only a second has passed since the last push and nothing new was saved, so this push comes
    // from the pause itself. The next pause finds it unsettled and adds none, nor does the resume.
    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_EQ(Pushes(), 2);
    Bus().Fire(ApplicationPauseSignal{true});
    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_EQ(Pushes(), 2);

    Pusher.Settle(true);
    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_EQ(Pushes(), 3);
}

TEST_F(SaveHandlersTest, APushThatNeverSettlesIsGivenUp) {
    SaveLocally();
    StepSeconds(3.1);
    StepSeconds(BackendSaveHandler::AbandonTime - 10);
    SaveLocally();
    StepSeconds(5);
    EXPECT_EQ(Pushes(), 1);

    // The first push is now about 55 seconds past AbandonTime; at the check above it was about 5
    // seconds short of it.
    StepSeconds(60);
    SaveLocally();
    StepSeconds(5);
    EXPECT_EQ(Pushes(), 2);

    // The late answer to the first push is not taken for the second, which still runs.
    Pusher.Settle(true);
    // Settle() took the front of Pending, which is the abandoned first push, so the second is
    // still open and holds this save back even 70 seconds on.
    SaveLocally();
    StepSeconds(70);
    EXPECT_EQ(Pushes(), 2);
}

}  // namespace
}  // namespace Game
