#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace Testing {

/// The bot wins the level in play, and the win window hands out its reward, the same in every run.
inline constexpr char PlayOneLevel[] = "bot 1 50\nwait 2\n";

/// How many rounds an abuse test plays: `quick` in the suite, and as many as $BRASSVALE_ABUSE_ROUNDS asks in a long
/// run.
int AbuseRounds(int quick);
/// How many times the monkey acts in a run: `quick` in the suite, and as many as $BRASSVALE_ABUSE_TAPS asks in a long
/// run, where more of them reach windows that lie deeper.
int AbuseTaps(int quick);
/// Where the seeds of an abuse test start: 0 in the suite, and $BRASSVALE_ABUSE_SEED in a long run, so that long runs
/// can go over other luck.
int AbuseSeed();

/// The game without a window, on that data folder and seed, playing a script from its standard input.
std::vector<std::string> HeadlessGame(const std::filesystem::path& dataFolder, int seed,
                                      std::vector<std::string> options = {});

/// A level of the built game, as the bake made it of its level file.
struct GameLevel {
    int Number = 0;  ///< As the player counts it, from 1; a strike-five level by the event's numbering, from 0.
    /// Its pack comes with the game; the game brings the others down from its server when the player comes near.
    bool IsShipped = false;
    /// A level of the strike-five event, which the script command `strike` starts.
    bool IsStrikeFive = false;
    /// A level of the seasonal event, which the script command `seasonal` starts.
    bool IsSeasonal = false;

    /// A level of a timed event rather than of the main line.
    bool IsEventLevel() const { return IsStrikeFive || IsSeasonal; }
    /// "level 3", "strike-five level 0" or "seasonal level 0", as the bot's lines name it.
    std::string Name() const;
};

/// Every level of the built game's main line, in order, as its catalog lists their scenes.
std::vector<GameLevel> GameLevels();
/// Every level of the strike-five event, in order, the same way.
std::vector<GameLevel> StrikeFiveLevels();
/// Every level of the seasonal event, in order, the same way.
std::vector<GameLevel> SeasonalLevels();

/// The lines of a game's log that tell of a fault: its own errors, and the sanitizers' reports, which a game killed
/// in the middle of a run leaves no exit code to show.
std::vector<std::string> FaultLines(const std::string& output);

/// The last lines of a log, enough to see how a run ended.
std::string Tail(const std::string& output, size_t lines = 40);

}  // namespace Testing
