#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"

namespace Testing {

/// The game itself, a program of its own, started again and again on one data folder as a player would start it:
/// with its built-in server, or with none.
class GameRunTest : public testing::Test {
protected:
    // What the player taps
    static constexpr char PlayButton[] = "/menu/Interface/Home/Bottom/Play/Button";
    static constexpr char ChallengePoints[] = "/menu/Interface/Home/Bottom/Play/Medal/Challenge/Number";
    static constexpr char GiftBadge[] = "/menu/Interface/Home/Bottom/Play/Button/Badge";
    static constexpr char Coins[] = "/menu/Interface/Home/Top/Coins/Value";
    static constexpr char BriefingStart[] = "/ProjectContext/global_canvas/UI2022/Windows/Common/briefing/Window/Start";
    static constexpr char DialogText[] =
        "/ProjectContext/global_canvas/UI2022/Windows/Generic/generic_dialog/Window/Description";
    static constexpr char DialogOk[] =
        "/ProjectContext/global_canvas/UI2022/Windows/Generic/generic_dialog/Window/Buttons/First";
    static constexpr char SaleEntry[] = "/menu/Interface/Home/Events/View/Entries/sale_button";
    static constexpr char ChestContinue[] = "/ProjectContext/global_canvas/UI2022/Windows/Common/chest/Window/Continue";

    /// Plays the script through and closes the game, which must end well: its output. `server` is the value of
    /// "--server", where the built-in one is the default; `seconds`, how long the script may take.
    std::string Run(const std::string& script, const std::string& server = "", double seconds = 300);
    /// A new player's first run, past the consent and the intro comic and through the first level.
    void ArriveAsANewPlayer();
    /// Sets a value of the stored save, as if the player had got that far.
    void SetSaved(const std::string& key, const std::string& value) const;

    /// The script line that keeps what the screen shows under that name.
    std::string Dump(const std::string& name) const;
    /// What was visible in that dump: the text of each object by its path, empty for objects without one.
    std::map<std::string, std::string> ReadDump(const std::string& name) const;

    static int CountOf(const std::string& output, std::string_view text);
    /// The lines of the output that the log marks as errors or exceptions.
    static std::vector<std::string> Faults(const std::string& output);

    TemporaryFolder Data;
    TemporaryFolder Dumps;
};

}  // namespace Testing
