#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace Game {
namespace {

using Engine::Json;
using testing::HasSubstr;

/// A player's two devices: two data folders of the game on one server of its own, each run of the game a program of
/// its own, as a player would start it.
class SecondDeviceRunTest : public testing::Test {
protected:
    /// The consent, the intro comic skipped into the first level, the level played, and back in the menu.
    static constexpr char NewPlayerArrival[] =
        "until Buttons/First\nwait 1\ntap Buttons/First\nwait 2\ntap 640 360\nwait 0.5\ntap 640 360\nstate "
        "PreGameplay\nbot 1 8\nstate Menu\nwait 2\n";
    /// Past the story that follows the first level, into the settings' accounts, and the Facebook switch.
    static constexpr char ToTheFacebookSwitch[] =
        "state Menu\nwait 2\ntap Skip\nwait 2\nuntil DropList/Button\nwait 1\ntap DropList/Button\nwait 1\ntap "
        "Entries/Settings\nwait 1\ntap Row/Accounts\nwait 1\ntap Facebook/Switch\n";
    /// The save goes to the cloud as the game goes to the background.
    static constexpr char ToTheBackground[] = "wait 3\nbackground\nwait 1\nforeground\nwait 1\n";

    SecondDeviceRunTest()
        : Server({Testing::BuiltProgram("brassvale-server"), "--port", "0", "--data-dir", ServerData.Path().string()}) {
        EXPECT_TRUE(Server.WaitForOutput("\n")) << Server.GetOutput();
        const std::string output = Server.GetOutput();
        const size_t start = output.find("http://");
        Url = output.substr(start, output.find('\n', start) - start);
    }

    /// Each run has a seed of its own, as each start of a real game has its own chance.
    std::string Play(const Testing::TemporaryFolder& device, const std::string& script) {
        Testing::ChildProcess game({Testing::BuiltProgram("brassvale"), "--headless", "--server", Url, "--seed",
                                    std::to_string(++Seed), "--data-dir", device.Path().string(), "--script", "-"});
        game.Write(script);
        EXPECT_EQ(game.Finish(300), 0) << game.GetOutput().substr(
            game.GetOutput().size() > 4000 ? game.GetOutput().size() - 4000 : 0);
        return game.GetOutput();
    }

    static Json LocalSave(const Testing::TemporaryFolder& device) {
        Engine::Database preferences(device.Path() / "preferences.db");
        auto row = preferences.Query("SELECT value FROM entries WHERE key = 'Profile'");
        return row.Next() ? Json::Parse(row.Text(0)) : Json();
    }

    /// The profile that a log-in of the run went to, from its log line.
    static std::string ProfileOf(const std::string& output, std::string_view logIn) {
        const size_t line = output.find(logIn);
        if (line == std::string::npos) {
            return {};
        }
        const size_t id = output.find("UserId: ", line) + 8;
        return output.substr(id, output.find(',', id) - id);
    }

    Testing::TemporaryFolder ServerData;
    Testing::TemporaryFolder FirstDevice;
    Testing::TemporaryFolder SecondDevice;
    Testing::ChildProcess Server;
    std::string Url;
    int Seed = 0;
};

TEST_F(SecondDeviceRunTest, ASignInOnASecondDeviceBringsBackTheAccountAndItsSaveWhenThePlayerTakesIt) {
    const std::string first = Play(FirstDevice, NewPlayerArrival);
    const std::string profile = ProfileOf(first, "Anonymous auth success");
    ASSERT_FALSE(profile.empty());
    const std::string signedIn =
        Play(FirstDevice, std::string(ToTheFacebookSwitch) + "sign-in-sheet 1\n" + ToTheBackground);
    ASSERT_THAT(signedIn, HasSubstr("Facebook: No conflicts on BC, searching save_data on Pyx"));
    EXPECT_THAT(signedIn.substr(signedIn.find("Facebook: Attach result success")), HasSubstr("BrainCloud save pushed"));
    const Json saved = LocalSave(FirstDevice);
    // The first log-in's gift, and the account's name.
    EXPECT_THAT(saved["profile_settings"].ToText(), HasSubstr("Tester 1"));

    // The second device plays on a profile of its own, until it signs in to the same account: both saves are offered,
    // the cloud's chosen, and the session moves to the first device's profile.
    Play(SecondDevice, NewPlayerArrival);
    const std::string switched =
        Play(SecondDevice, std::string(ToTheFacebookSwitch) + "sign-in-sheet 1\nuntil Confirm\nwait 1\ntap Confirm\n" +
                               ToTheBackground);
    EXPECT_THAT(switched, HasSubstr("Facebook: Cloud save is not empty, show save resolve window"));
    EXPECT_THAT(switched, HasSubstr("Facebook: Cloud save chosen, re-authenticate to old profile by Facebook"));
    EXPECT_EQ(ProfileOf(switched, "Facebook auth success"), profile);
    const Json adopted = LocalSave(SecondDevice);
    EXPECT_EQ(adopted["coin_count"], saved["coin_count"]);
    EXPECT_EQ(adopted["current_lvl"], saved["current_lvl"]);

    // The installation went along to that profile, so the next start comes back to it, attached, with the save.
    const std::string again = Play(SecondDevice, "state Menu\nwait 2\n");
    EXPECT_EQ(ProfileOf(again, "Anonymous auth success"), profile);
    EXPECT_THAT(again, HasSubstr("Facebook: Construct, isAttached = True"));
    EXPECT_EQ(LocalSave(SecondDevice)["coin_count"], saved["coin_count"]);
}

}  // namespace
}  // namespace Game
