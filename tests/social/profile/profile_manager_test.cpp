/*
 * Runs the profile manager against a local server and checks that three places agree where they
 * should: the profile settings in the save, the user that the manager reports and the record that
 * the server returns. Tests of an older save write the "Profile" preference before Load, because
 * the game reads it while it starts. Tests that rename, sign in or set an avatar on a running game
 * first wait for the user's name, so that the work of start-up is behind them.
 */
#include "social/profile/profile_manager.h"

#include "backend/backend_manager.h"
#include "engine/assets/assets.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "save/save_manager.h"
#include "social/accounts/facebook_login_settings.h"
#include "social/accounts/social_system_signals.h"
#include "social/profile/profile_settings.h"
#include "social/profile/profile_signals.h"
#include "social/profile/random_names.h"
#include "tests/social/social_backend_test.h"

namespace Game {
namespace {

using namespace testing;

/// A picture of 2 x 1 pixels.
std::string TinyPng() {
    return DecodeBase64(
               "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGPY2mUDRAALVgL3XPn2qwAAAABJRU5ErkJggg==")
        .value();
}

/// The profile, with the tables of names that the game ships.
class ProfileManagerTest : public Testing::SocialBackendTest {
protected:
    // Hides the base class's Load, which returns after waiting for the log-in and the menu, so the
    // manager handed out here belongs to a started game.
    ProfileManager& Load() {
        SocialBackendTest::Load();
        return Get<ProfileManager>();
    }

    // Dereferences the result at once, so it may be asked only for a language that has a table.
    static const RandomNames& Names(const std::string& language) {
        return *Assets::Find<RandomNames>("settings/names/" + language);
    }
};

TEST_F(ProfileManagerTest, ANewPlayerOnARussianDeviceIsNamedFromTheRussianTableAndTheServerTakesTheName) {
    // Has to be set before Load: the name is made during start-up, without a further call from the
    // test.
    Device::Facts().Language = SystemLanguage::Russian;
    ProfileManager& profile = Load();
    ASSERT_TRUE(StepUntil([&] { return !profile.GetUser().name.empty(); }, 10));

    const std::string name = Save().GetProfileSettings().Name;
    // A made-up name is an entry of each table joined by a blank. The cut is at the first blank,
    // so a first name that held one itself would be cut short and not be found in its table.
    const size_t blank = name.find(' ');
    ASSERT_NE(blank, std::string::npos);
    EXPECT_THAT(Names("ru").FirstName, Contains(name.substr(0, blank)));
    EXPECT_THAT(Names("ru").SecondName, Contains(name.substr(blank + 1)));
    EXPECT_FALSE(profile.IsCustomName());
    EXPECT_EQ(ServerRecord()["playerName"].AsString(), name);
    EXPECT_EQ(profile.GetUser().name, name);
    EXPECT_EQ(Save().GetMyServerId(), profile.GetUser().id);
}

TEST_F(ProfileManagerTest, AServerNameStaysAndARenameReachesTheServerOnlyWhenItTakesIt) {
    // The value of the entry is itself JSON text, hence the escaped quotes inside the raw string.
    // The name exists only in the save here, so the wait below ends once the manager has taken it
    // from there.
    Engine::Preferences::SetString("Profile", R"({"profile_settings": "{\"Name\":\"Local Wren\"}"})");
    ProfileManager& profile = Load();
    ASSERT_TRUE(StepUntil([&] { return profile.GetUser().name == "Local Wren"; }, 10));
    // Kept as a reference, so the same list goes on filling and can be counted again after the
    // refused name.
    const auto& changes = Record<ProfileChangedSignal>();
    Await(profile.SetUsername("Copper Lark"));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(profile.IsCustomName());

    // A later run: the server has a name, and neither side gives way.
    Await(Get<BackendManager>().UserSetName("Server Finch"));
    // UserSetName goes past the profile manager, so the save still has the earlier name while the
    // reported user already has the server's.
    EXPECT_EQ(Save().GetProfileSettings().Name, "Copper Lark");
    EXPECT_EQ(profile.GetUser().name, "Server Finch");

    // The server refuses a name of two lines: no signal, and the record keeps the name it had.
    const Promise<> refused = profile.SetUsername("Two\nLines");
    // Await expects a resolved promise and would fail the test here, so the refusal is waited for
    // with IsDone and then read from the error.
    ASSERT_TRUE(StepUntil([&] { return refused.IsDone(); }, 10));
    EXPECT_THAT(MessageOf(refused.GetError()), HasSubstr("40001"));
    // Still the one signal of the accepted rename: neither the name set through the backend nor
    // the refused one has added to it.
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(profile.GetUser().name, "Server Finch");
    EXPECT_EQ(ServerRecord()["playerName"].AsString(), "Server Finch");
}

TEST_F(ProfileManagerTest, AnAvatarOfAnOlderSaveMovesToItsFileAndANewOneIsSharedOnTheServer) {
    const std::string oldAvatar = EncodeBase64(TinyPng());
    Engine::Preferences::SetString(
        "Profile",
        Engine::Json::Object({{"profile_settings", R"({"Name":"Wren","AvatarBase64":")" + oldAvatar + R"("})"}})
            .ToString());
    ProfileManager& profile = Load();
    // The move is finished when Load returns: the file holds the decoded bytes, and the field in
    // the save has been emptied, so the picture is not stored twice.
    EXPECT_EQ(ReadFile(profile.GetAvatarPath()), TinyPng());
    EXPECT_EQ(Save().GetProfileSettings().AvatarBase64, "");
    std::filesystem::remove(profile.GetAvatarPath());
    EXPECT_TRUE(profile.TryGetAvatar()) << "held in memory, not read again";

    ASSERT_TRUE(StepUntil([&] { return !profile.GetUser().name.empty(); }, 10));
    const auto& changes = Record<ProfileChangedSignal>();
    Await(profile.SetAvatar(TinyPng()));
    EXPECT_EQ(changes.size(), 1);
    // The server gives the picture an address without a host, and the user and the server's record
    // must carry the very same text.
    const std::string address = profile.GetUser().avatar_url;
    EXPECT_THAT(address, StartsWith("/files/"));
    EXPECT_EQ(ServerRecord()["pictureUrl"].AsString(), address);
    EXPECT_EQ(ReadFile(profile.GetAvatarPath()), TinyPng());
}

TEST_F(ProfileManagerTest, AnAvatarThatTheFacebookRecordOfAnOlderSaveKeptMovesToItsFileToo) {
    // The save has no profile settings here, so the picture can come only from the Facebook
    // record, which is stored as JSON text inside the outer object.
    const Engine::Json facebook = Engine::Json::Object({{"Id", "fb-wren"}, {"AvatarBase64", EncodeBase64(TinyPng())}});
    Engine::Preferences::SetString("Profile", Engine::Json::Object({{"fb_data", facebook.ToString()}}).ToString());
    ProfileManager& profile = Load();
    EXPECT_TRUE(HasLogged("Copy avatar from facebook"));
    EXPECT_EQ(ReadFile(profile.GetAvatarPath()), TinyPng());
    EXPECT_TRUE(profile.TryGetAvatar());
    // Only the picture leaves the record. The Id is checked as well, so that a move which wiped
    // the whole record would fail.
    const FacebookLoginSettings kept = Save().GetFacebookLoginSettings();
    EXPECT_EQ(kept.AvatarBase64, "");
    EXPECT_EQ(kept.Id, "fb-wren");
}

TEST_F(ProfileManagerTest, EachSocialSignInGivesTheServerTheNameOfTheSaveItBrought) {
    ProfileManager& profile = Load();
    ASSERT_TRUE(StepUntil([&] { return !profile.GetUser().name.empty(); }, 10));
    // Writes the name straight into the save, as a sign-in that brings another save would, and
    // then fires the signal that makes the manager act on it. The server has a name before each
    // call, first the made-up one and then "Signed Heron", so the sign-in must replace a name and
    // not just fill a gap.
    const auto signInWith = [&](const std::string& name, const auto& signal) {
        ProfileSettings brought = Save().GetProfileSettings();
        brought.Name = name;
        Save().SetProfileSettings(brought);
        Bus().Fire(signal);
        EXPECT_TRUE(StepUntil([&] { return ServerRecord()["playerName"].AsString() == name; }, 10)) << name;
        EXPECT_EQ(profile.GetUser().name, name);
        EXPECT_TRUE(profile.IsCustomName());
    };
    signInWith("Signed Heron", SocialSystemLoginChangedSignal{});
    signInWith("Facebook Heron", FacebookLoginChangedSignal{});
}

// The log tells the two cases apart: first there is no file, then there is one whose bytes are no
// picture. The first failure is not remembered, as the second call looks at the file again.
TEST_F(ProfileManagerTest, AnUnreadableAvatarFileGivesNoAvatar) {
    ProfileManager& profile = Load();
    EXPECT_FALSE(profile.TryGetAvatar());
    EXPECT_TRUE(HasLogged("No avatar at path: "));
    WriteFile(profile.GetAvatarPath(), "not a picture");
    EXPECT_FALSE(profile.TryGetAvatar());
    EXPECT_TRUE(HasLogged("Can't get avatar: "));
}

}  // namespace
}  // namespace Game
