/*
 * Exercises the cheat registry: taking cheats in, running one by id, action index and value,
 * announcing changes, logging failures and falling silent after disposal. Each test loads
 * installers by name into a scope, and the services in that scope decide which declared cheats its
 * registry offers. Most tests then register cheats by hand, run them through TryCheatAction and
 * read the recorded signals or the logged errors.
 */
#include "devtools/cheats/cheat_system.h"

#include "devtools/cheats/cheat_declaration.h"
#include "engine/container/installer.h"
#include "tests/app/game_test.h"

namespace Game {

/// The registry alone, in a scope that does not declare its signal.
class BareCheatSystemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<CheatSystem>(); }
};

// No code here uses this constant by name; the test asks for the installer by its class name, as a
// string.
const ComponentType<BareCheatSystemInstaller> bareCheatSystemInstallerType;

// A topic of the test's own, which declares its cheat beside its service as a folder of the game would.
struct CheatTestDial final : public Service {
    int Brightness = 0;
};

class CheatTestDialInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<CheatTestDial>(); }
};

const ComponentType<CheatTestDialInstaller> cheatTestDialInstallerType;

// The action keeps a reference to the dial it was built for, so the cheat must not be run after
// that dial's scope is gone.
const CheatDeclaration<CheatTestDial> dialCheat{[](CheatTestDial& dial) {
    return Cheat{.Actions = {{[&dial](const CheatValue& value) { dial.Brightness = value.As<int>(); }}},
                 .Id = "dial_brightness"};
}};

namespace {

using namespace testing;
using Testing::GameTest;

class CheatSystemTest : public GameTest {
protected:
    // This scope binds no CheatTestDial, so the dial's cheat stays out and the tests count just
    // the cheats they register.
    CheatSystem& Registry() { return LoadInstallers({"CheatSystemInstaller"}).Resolve<CheatSystem>(); }

    static Cheat Switch(std::string id, std::vector<CheatValue> choices, Cheat::Action action) {
        return {.Switchable = true, .Arguments = std::move(choices), .Actions = {{std::move(action)}}, .Id = id};
    }
};

TEST_F(CheatSystemTest, TakesTheDeclaredCheatsOfTheServicesThatItsScopeReaches) {
    DiContainer& scope = LoadInstallers({"CheatSystemInstaller", "CheatTestDialInstaller"});
    CheatSystem& registry = scope.Resolve<CheatSystem>();

    // The arguments are the cheat's id, the index of the action in its list and the value handed
    // to that action.
    EXPECT_TRUE(registry.TryCheatAction("dial_brightness", 0, 3));
    EXPECT_EQ(scope.Resolve<CheatTestDial>().Brightness, 3);
}

TEST_F(CheatSystemTest, RunsTheChosenValueAndAnnouncesEveryChange) {
    CheatSystem& registry = Registry();
    const auto& updates = Record<CheatUpdatedSignal>();
    int coins = 0;
    const auto addCoins = [&](const CheatValue& value) { coins += value.As<int>(); };

    registry.RegisterCheat(Switch("coins_modify", {100, 1000}, addCoins));
    // The same id again replaces the earlier cheat: one cheat remains, and its second choice reads
    // 5000 instead of 1000.
    registry.RegisterCheat(Switch("coins_modify", {100, 5000}, addCoins));
    registry.UnregisterCheat("never_registered");

    ASSERT_EQ(registry.GetCheats().size(), 1);
    EXPECT_EQ(registry.GetCheats()[0].Arguments[1].Text(), "5000");
    EXPECT_TRUE(registry.TryCheatAction("coins_modify", 0, 5000));
    EXPECT_EQ(coins, 5000);
    // Two registrations and one removal make three signals. The removal is announced although its
    // id was never known, and running a cheat announces nothing.
    ASSERT_EQ(updates.size(), 3);
    EXPECT_TRUE(updates[1].Registered);
    EXPECT_EQ(updates[2].CheatId, "never_registered");
    EXPECT_FALSE(updates[2].Registered);
}

TEST_F(CheatSystemTest, AFailingActionIsLoggedAndLeavesTheRegistry) {
    CheatSystem& registry = Registry();
    registry.RegisterCheat(Switch("crash", {}, [](const CheatValue&) { throw std::runtime_error("boom"); }));
    registry.RegisterCheat({.Actions = {{nullptr}}, .Id = "empty"});
    registry.RegisterCheat({.Id = "no_actions"});
    registry.RegisterCheat(Switch("typed", {"Half"}, [](const CheatValue& value) { value.As<int>(); }));

    // A null action at a valid index counts as done, while index 1 of the same one-action list is
    // refused.
    EXPECT_TRUE(registry.TryCheatAction("empty", 0, 0));
    EXPECT_FALSE(registry.TryCheatAction("crash", 0, 0));
    EXPECT_FALSE(registry.TryCheatAction("empty", 1, 0));
    EXPECT_FALSE(registry.TryCheatAction("no_actions", 0, 0));
    EXPECT_FALSE(registry.TryCheatAction("typed", 0, "Half"));
    // Five calls leave four errors, in call order: the null action logs nothing. A throw inside an
    // action, as from "Half" read as an int, ends as a log line and a false result.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No apply crash, Exception: boom"), HasSubstr("No apply empty"),
                                          HasSubstr("No apply no_actions"), HasSubstr("No apply typed")));
    // Nor is the dial's cheat there: this scope has no dial.
    EXPECT_EQ(registry.GetCheats().size(), 4);
}

TEST_F(CheatSystemTest, IgnoresEverythingOnceDisposed) {
    CheatSystem& registry = Registry();
    registry.RegisterCheat({.Actions = {{nullptr}}, .Id = "empty"});
    // Recording begins after the first registration, so a signal seen here could come only from
    // the disposal or later.
    const auto& updates = Record<CheatUpdatedSignal>();

    registry.Dispose();
    registry.RegisterCheat({.Actions = {{nullptr}}, .Id = "empty"});
    registry.UnregisterCheat("empty");

    EXPECT_THAT(registry.GetCheats(), IsEmpty());
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_FALSE(registry.TryCheatAction("empty", 0, 0));
    // Registering and removing after disposal log nothing; the one error comes from running a
    // cheat that is no longer found.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sorry... Cheat empty no found!")));
}

TEST_F(CheatSystemTest, RemovingACheatIsHarmlessWhereItsSignalIsNotDeclared) {
    CheatSystem& registry = LoadInstallers({"BareCheatSystemInstaller"}).Resolve<CheatSystem>();
    // The test means something only while the signal is undeclared, so that is made sure of before
    // a known and an unknown id are removed.
    ASSERT_FALSE(Bus().IsDeclared<CheatUpdatedSignal>());
    registry.RegisterCheat({.Actions = {{nullptr}}, .Id = "empty"});

    registry.UnregisterCheat("empty");
    registry.UnregisterCheat("never_registered");

    EXPECT_THAT(registry.GetCheats(), IsEmpty());
}

}  // namespace
}  // namespace Game
