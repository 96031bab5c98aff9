#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/boosters/booster_type.h"
#include "tests/backend/local_backend.h"
#include "tests/level/play/play_test.h"

namespace Game {
class IWindow;
}

namespace Testing {

/// The whole game as a player meets it: the start-up, the home screen, the windows around a level and the level
/// itself, all by the pointer and the back key, over the game's own server, whose clock moves only when the test
/// moves it.
class LoopTest : public PlayTest {
protected:
    /// Starts the game and waits on the home screen until the server's time has come in.
    void Start();
    /// The game is closed for that long and started again.
    void RestartAfter(double seconds);
    /// The game is killed, so that only what its save had written by then comes back, and started again that long
    /// after.
    void KillAndStartAfter(double seconds);

    /// Moves the pointer over the middle of the object and clicks, as a player does.
    void ClickOn(Engine::SceneObject& object);
    void ClickOn(Game::IWindow& window, std::string_view path);
    /// Clicks twice in a row on the same place, as an impatient player does.
    void DoubleClickOn(Engine::SceneObject& object);
    /// Presses the back key for one frame.
    void PressBack();

    /// A part of the home screen, by its path under the screen or under one of its bars.
    static Engine::SceneObject& Home(std::string_view path);
    static Engine::SceneObject& Part(Game::IWindow& window, std::string_view path);
    static std::string TextOf(Engine::SceneObject& object);

    /// From the home screen through the briefing and its dialogue into play; the booster is chosen first, if any.
    void PlayFromHome(Game::BoosterType booster = Game::BoosterType::None);
    /// Taps a story dialogue through to its end, if one shows or is about to.
    void ReadTheStory();
    /// From the briefing, as it opens or stands open, into play.
    void PlayFromBriefing(Game::BoosterType booster = Game::BoosterType::None);
    /// Clears the stump and gathers wood until the first level's goals are met.
    void WinTheFirstLevel();

    static bool IsPaused();
    /// No window is showing, in the scene or over it.
    static bool IsAnyWindowShowing();

    LocalBackend Backend{DataFolder.Path()};
    /// Whether `Start` opens every booster and bonus from the first level on; a test of where they open clears it.
    bool OpensEveryBooster = true;
    /// Whether `Start` leaves the daily rewards' hint to show once they open; a test of the hint sets it.
    bool PointsAtTheDailyRewards = false;

    /// The levels that the game ships, as its packs hand them out.
    static void OfferTheLevels();

private:
    /// Closes the game, puts back the save's written copy when there is one, and starts it that long after.
    void StartAgainAfter(double seconds, const std::optional<std::string>& writtenSave);

    /// The game ships its first two levels only; the later levels where the boosters and bonuses open are played here
    /// by opening them from the first level on, as the later levels' settings will.
    static void OpenEveryBoosterAndBonus();
};

}  // namespace Testing
