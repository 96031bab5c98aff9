/*
 * Checks the limits on what players can publish about themselves: the name, the avatar file with
 * its address, and the statistics. Each test has some requests accepted, follows them with bad
 * ones, and then reads the state back by a new log-in or a download to show that the refusals left
 * it alone. The fixture starts the server in its constructor, so the tests go straight to logging
 * in.
 */
#include <gmock/gmock.h>

#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// What other players see of a player: the name and the avatar, as hostile clients would send them.
class ProfileServicesTest : public Testing::ServerTest {
protected:
    ProfileServicesTest() { Start(); }

    // Keeps just the status of the reply. Tests that need the data call the client directly.
    int Status(const std::string& operation, const std::string& session, const Json& arguments) const {
        return Client->Post(operation, session, arguments.ToString())["status"].AsInt();
    }

    // Base64 lets arbitrary bytes travel inside JSON. The folder and file name are fixed, so a
    // second upload by the same player meets the first, and replace decides between overwriting it
    // and a 409.
    Json Upload(const std::string& session, const std::string& bytes, bool replace = true) const {
        return Client->Post("file/upload", session,
                            Json::Object({{"cloudPath", "avatar"},
                                          {"cloudFilename", "avatar.png"},
                                          {"shareable", true},
                                          {"replaceIfExists", replace},
                                          {"fileData", Engine::EncodeBase64(bytes)}})
                                .ToString());
    }

    // Logs in again to read the stored name. The id, 32 copies of the player's letter, must be the
    // one that LogIn used for that letter; otherwise the name would come from another profile.
    std::string NameOnLogIn(char player) const {
        const Json arguments = Json::Object({{"anonymousId", std::string(32, player)}, {"mayCreate", true}});
        return Client->Post("authentication/anonymous", "", arguments.ToString())["data"]["playerName"].AsString();
    }
};

TEST_P(ProfileServicesTest, ANameIsOneLineOfBoundedTextAndRenamesAreLimited) {
    const std::string session = Client->LogIn('a');
    // Ten Cyrillic letters and 22 Latin ones make 32 characters, though 42 bytes in UTF-8. One
    // more "y" makes 33 and is refused below.
    const std::string longest = "Шестерёнка" + std::string(22, 'x');
    EXPECT_EQ(Status("playerState/updateName", session, Json::Object({{"playerName", longest}})), 200);
    EXPECT_EQ(NameOnLogIn('a'), longest);

    // In order: an empty name, one character too many, a line break, bytes that are not valid
    // UTF-8, and text with an escape character in it.
    for (const std::string& refused : {std::string(), longest + "y", std::string("Two\nLines"), std::string("\xff\xfe"),
                                       std::string("<b>\x1b[31m</b>")}) {
        EXPECT_EQ(Status("playerState/updateName", session, Json::Object({{"playerName", refused}})), 400) << refused;
    }
    EXPECT_EQ(Status("playerState/updateName", "", Json::Object({{"playerName", "Thief"}})), 403);
    EXPECT_EQ(Status("playerState/updateName", session, Json::Array()), 400);
    EXPECT_EQ(NameOnLogIn('a'), longest);

    // Ten renames an hour; the flood's next one is refused until the hour is over.
    for (int rename = 2; rename <= 10; ++rename) {
        // The accepted name above was the first, so these nine bring the count to ten. They
        // succeed after a run of refused names, which means that refusals do not use up the
        // allowance. Sending the same name again does.
        EXPECT_EQ(Status("playerState/updateName", session, Json::Object({{"playerName", "Wren"}})), 200);
    }
    EXPECT_EQ(Status("playerState/updateName", session, Json::Object({{"playerName", "Flood"}})), 429);
    if (GetParam() == ServerSetup::TwoProcesses) {
        return;  // Their clock is the system's.
    }
    // Now counts milliseconds, so this moves the clock on by 3,600,000, a full hour, after which
    // renames are accepted again.
    Now += 60 * 60 * 1000;
    EXPECT_EQ(Status("playerState/updateName", session, Json::Object({{"playerName", "Lark"}})), 200);
    EXPECT_EQ(NameOnLogIn('a'), "Lark");
}

TEST_P(ProfileServicesTest, AnAvatarIsSharedAtItsAddressAndOnlyItsOwnerShowsIt) {
    const std::string owner = Client->LogIn('a');
    const std::string other = Client->LogIn('b');
    ASSERT_EQ(Upload(owner, "first")["status"].AsInt(), 200);
    // Replaces the first upload, hence the single entry in the listing. The byte 0x89 cannot start
    // a UTF-8 character, so the download also shows that the content is kept as bytes and not
    // treated as text.
    ASSERT_EQ(Upload(owner, "\x89PNG picture")["status"].AsInt(), 200);
    const Json listing = Client->Post("file/list", owner, R"({"cloudPath": "avatar", "recurse": false})")["data"];
    ASSERT_EQ(listing["fileDetails"].Size(), 1);
    const std::string address = listing["fileDetails"][0]["downloadUrl"].AsString();
    // The download names no session: the address is enough to read the file.
    EXPECT_EQ(Client->Get(address), std::pair(200, std::string("\x89PNG picture")));
    EXPECT_EQ(Client->Get("/files/nothing").first, 404);

    // Another player's file, or an address elsewhere, is no picture of this player.
    EXPECT_EQ(Status("playerState/updatePictureUrl", other, Json::Object({{"playerPictureUrl", address}})), 400);
    EXPECT_EQ(Status("playerState/updatePictureUrl", owner,
                     Json::Object({{"playerPictureUrl", "https://tracker.example/pixel.png"}})),
              400);
    // This is the address that was refused to the other player, so the refusal depended on who
    // asked.
    EXPECT_EQ(Status("playerState/updatePictureUrl", owner, Json::Object({{"playerPictureUrl", address}})), 200);
    const Json logIn =
        Client->Post("authentication/anonymous", "", Json::Object({{"anonymousId", std::string(32, 'a')}}).ToString());
    EXPECT_EQ(logIn["data"]["pictureUrl"].AsString(), address);

    EXPECT_EQ(Upload(owner, "again", false)["status"].AsInt(), 409);
    // One byte more than 512 KiB: 524,289 bytes before the encoding makes them longer.
    EXPECT_EQ(Upload(owner, std::string(512 * 1024 + 1, 'x'))["status"].AsInt(), 400);
    EXPECT_EQ(Upload("", "anonymous")["status"].AsInt(), 403);
    // The file data is valid base64 for a single "x", so the folder is what gets refused: a
    // parent, a path out of the folder, a nested path and an empty name.
    for (const std::string& folder : {"..", "../avatar", "a/b", ""}) {
        EXPECT_EQ(Status("file/upload", owner,
                         Json::Object({{"cloudPath", folder}, {"cloudFilename", "x.png"}, {"fileData", "eA=="}})),
                  400)
            << folder;
    }
    EXPECT_EQ(Status("file/upload", owner,
                     Json::Object({{"cloudPath", "avatar"}, {"cloudFilename", "x.png"}, {"fileData", "not base64!"}})),
              400);
    // Neither the upload that clashed nor those that were refused touched the picture stored at
    // the address.
    EXPECT_EQ(Client->Get(address), std::pair(200, std::string("\x89PNG picture")));
}

TEST_P(ProfileServicesTest, StatisticsAreTheGamesOwnAndNeverNegative) {
    const std::string session = Client->LogIn('a');
    const auto process = [&](const Json& rules, const std::string& who) {
        return Status("statistics/process", who, Json::Object({{"statistics", rules}}));
    };
    // SET# stores a value and INC# adds to it. The player is new, so INC#1 leaves helpCount at 1.
    EXPECT_EQ(process(Json::Object({{"level", "SET#12"}, {"helpCount", "INC#1"}}), session), 200);
    // Each rule breaks in its own way: a negative value, a negative step, a statistic that is not
    // accepted, an amount that is no number, and a number where rule text is expected.
    for (const Json& refused :
         {Json::Object({{"level", "SET#-5"}}), Json::Object({{"helpCount", "INC#-2"}}),
          Json::Object({{"coins", "SET#1"}}), Json::Object({{"level", "INC#x"}}), Json::Object({{"level", 12}})}) {
        EXPECT_EQ(process(refused, session), 400) << refused.ToString();
    }
    EXPECT_EQ(process(Json::Object({{"level", "SET#99"}}), ""), 403);
    const Json statistics =
        Client->Post("authentication/anonymous", "",
                     Json::Object({{"anonymousId", std::string(32, 'a')}}).ToString())["data"]["statistics"];
    // Still 12, so neither SET#-5 nor the SET#99 sent without a session was applied.
    EXPECT_EQ(statistics["level"].AsInt(), 12);
    EXPECT_EQ(statistics["helpCount"].AsInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Setups, ProfileServicesTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
