/*
 * Checks the manager that connects to the legacy server: its log-in, its retries, the move of the
 * password and the queue of outgoing queries. The fixture sets the addresses in its constructor,
 * and a test then registers an account and writes the profile before Load, since the manager looks
 * for the account when it starts. From there time is stepped by hand and the results are read from
 * the promise of GetAPIAsync, the query count and the log. The state of the game matters
 * throughout, as changing it rejects a waiting promise and turns down answers meant for the menu.
 */
#include "social/legacy/database_manager.h"

#include "backend/legacy/user_internal.h"
#include "core/context/configs.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "social/legacy/database_query_signal.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"

namespace Game {
namespace {

using namespace testing;

constexpr std::string_view LegacyUrl = "http://brassvale.local/legacy/";

class DatabaseManagerTest : public Testing::ContentTest {
protected:
    DatabaseManagerTest() {
        Root = "http://brassvale.local/content/";
        Configs::Edit().BvBackendUrl = std::string(LegacyUrl);
    }

    DatabaseManager& Load() {
        // The second argument gives the installer its settings, here the one list of random names.
        ContentTest::Load({"NetworkManagerInstaller", "DatabaseManagerInstaller"},
                          {{"DatabaseManagerInstaller", R"({"RandomNames": ["settings/names/en"]})"}});
        return Get<DatabaseManager>();
    }

    /// An account of those days, registered as the older builds did.
    void Register(const std::string& login, const std::string& password) {
        // The address has no trailing slash here, unlike LegacyUrl, which the configuration takes.
        const Promise<std::string> token =
            UserInternal::Register(*this, "http://brassvale.local/legacy", login, password, "Ada", "en");
        ASSERT_TRUE(StepUntil([&] { return token.IsDone(); }, 10));
        ASSERT_TRUE(token.IsResolved()) << MessageOf(token.GetError());
    }

    static void Queue(const std::string& url, std::map<std::string, std::string> fields = {}) {
        Bus().Fire(DatabaseQuerySignal{std::make_shared<Query>(url, std::move(fields))});
    }

    // Built on the inherited DataFolder, which exists before this member and outlives it.
    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(DatabaseManagerTest, WithoutAnAccountNothingIsAskedAndAStateChangeReplacesThePromise) {
    DatabaseManager& database = Load();
    ASSERT_TRUE(StepUntil([this] { return HasLogged("user is not registered"); }, 10));
    // Kept across the state change to show that the old promise is rejected, while a new call gets
    // a fresh one that is still pending.
    const auto first = database.GetAPIAsync();
    Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Empty});
    EXPECT_EQ(MessageOf(first.GetError()), "Auto reject while changing state.");
    EXPECT_TRUE(database.GetAPIAsync().IsPending());
    EXPECT_FALSE(database.IsConnected());
}

TEST_F(DatabaseManagerTest, AClearPasswordMovesToTheProtectedStoreAndQueriesGoOutInOrder) {
    Register("ada", "brass-gears");
    // The password starts in the clear inside the profile, which is the condition that triggers
    // the move.
    Engine::Preferences::SetString("Profile",
                                   R"({"user_register_k": "1", "user_login": "ada", "user_password": "brass-gears"})");
    DatabaseManager& database = Load();
    Step();
    // One step is enough for the move: the password has left the preferences and can be read from
    // Credentials.
    EXPECT_THAT(Engine::Preferences::GetString("Profile"), Not(HasSubstr("brass-gears")));
    EXPECT_EQ(Credentials::Get("user_password"), "brass-gears");
    const auto api = database.GetAPIAsync();
    ASSERT_TRUE(StepUntil([&] { return api.IsResolved(); }, 10));
    EXPECT_TRUE(HasLogged("DatabaseManager: Connect to server succeed for registered user: ada"));
    EXPECT_FALSE(HasLogged("brass-gears"));

    // The server does not know the first: it is dropped, and the next goes out.
    Queue("user/not_known_here");
    Queue("user/pass_level", {{"level", "12"}});
    // Zero means that both have left the queue, so the unknown query did not block the one behind
    // it.
    ASSERT_TRUE(StepUntil([&] { return database.CountQueries() == 0; }, 10));
    // One that keeps failing otherwise stays first.
    Queue("user/pass_level", {{"level", "not a level"}});
    // A second of stepping leaves time for the query to be sent and refused; the count of 1 below
    // shows that it was kept.
    StepSeconds(1);
    EXPECT_EQ(database.CountQueries(), 1);

    // The handle is the menu's: an answer that comes back in play is turned down.
    const Promise<std::string> inPlay = api.GetResult()->GetSaveData();
    // The state changes after the request was made but before any step, so the answer arrives when
    // the game is no longer in the menu.
    Get<GameManager>().ChangeState(GameState::Gameplay);
    ASSERT_TRUE(StepUntil([&] { return inPlay.IsDone(); }, 10));
    EXPECT_EQ(MessageOf(inPlay.GetError()), "ServerApi context exception, expecting Menu state, not Gameplay");
}

TEST_F(DatabaseManagerTest, AWrongPasswordIsTriedAgainEveryTenSeconds) {
    Register("ada", "brass-gears");
    Engine::Preferences::SetString("Profile", R"({"user_register_k": "1", "user_login": "ada"})");
    // The profile holds no password this time, so the wrong one can come just from the store.
    Credentials::Set("user_password", "wrong-gears");
    DatabaseManager& database = Load();
    ASSERT_TRUE(StepUntil([this] { return HasLogged("DatabaseManager: Connect to server failed: "); }, 10));
    const auto attempts = [this] { return CountLogged("DatabaseManager: Connect to server: "); };
    // Counted after the first failure has been logged, so the wait for the next attempt is already
    // running.
    const int before = attempts();
    // Nine seconds stay short of the ten-second wait, and two more make eleven, past it once but
    // not twice: exactly one new attempt.
    StepSeconds(9);
    EXPECT_EQ(attempts(), before);
    StepSeconds(2);
    EXPECT_EQ(attempts(), before + 1);
    EXPECT_FALSE(database.IsConnected());
}

}  // namespace
}  // namespace Game
