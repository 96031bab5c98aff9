#pragma once

#include "content/network/network_time_manager.h"
#include "engine/runtime/clock.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"

namespace Testing {

/// The real project over the game's own server, whose clock stands still unless the test moves it. The balance is the
/// project's: 5 lives, one a level, one every 20 minutes.
class LivesTest : public GameTest {
protected:
    static constexpr double Interval = 20 * 60;

    /// Until the server's time has come in. The device's clock agrees with the server's, as it mostly does.
    void Start() {
        Engine::Runtime::Get<Engine::Clock>().SetWallClock(Backend.Now);
        Backend.Connect();
        LoadProject();
        ASSERT_TRUE(StepUntil([] { return Get<Game::NetworkTimeManager>().IsTrustedTime(); }, 10));
    }

    /// The game is closed for that long and started again. The server's clock stood still while the game ran.
    void RestartAfter(double seconds) {
        const double closedAt = Now() - Game::NtpTime::SecondsFrom1990To1970 + seconds;
        Restart();
        Backend.Now = static_cast<std::int64_t>(closedAt * 1000);
        Start();
    }

    static Game::EnergyManager& Lives() { return Get<Game::EnergyManager>(); }
    static Game::ISaveStorage& Storage() { return Get<Game::ISaveManager>().GetActiveStorage(); }
    static double Now() { return Get<Game::NetworkTimeManager>().GetTotalSeconds(); }

    LocalBackend Backend{DataFolder.Path()};
};

}  // namespace Testing
