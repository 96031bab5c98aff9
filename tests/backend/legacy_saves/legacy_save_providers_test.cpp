/*
 * Checks how the saves of older builds are found, in the platform's saved games and on the legacy
 * server through a Facebook or Google Play account. BinaryPrefs writes saved-game records byte by
 * byte, SavedGames plays the platform's service and LocalBackend the old server. A save comes out
 * as text, a profile or save that is not there as an empty text, and a failure as a rejected
 * promise whose type or message is compared.
 */
#include "backend/legacy/server_api.h"
#include "backend/legacy/web_query.h"
#include "backend/legacy_saves/facebook_save_data_provider.h"
#include "backend/legacy_saves/google_play_save_data_provider.h"
#include "backend/legacy_saves/serializable_player_prefs.h"
#include "core/web/async_web_request.h"
#include "engine/device/device.h"
#include "services/saved_games/saved_games.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

using namespace testing;

const std::string LegacyUrl = "http://brassvale.local/legacy/";

/// The binary form of the saved game, as the older builds' runtime wrote it.
class BinaryPrefs {
public:
    // Writes the head of the record up to the point where the two arrays follow. Another class
    // name gives a record of the same shape that must not be read.
    explicit BinaryPrefs(const std::string& className = "Tvn.Save.SerializablePlayerPrefs") {
        _bytes += '\0';
        Int(1), Int(-1), Int(1), Int(0);
        _bytes += '\x0c';
        Int(2), Text("Assembly-CSharp");
        _bytes += '\x05';
        Int(1), Text(className), Int(2), Text("Keys"), Text("Values");
        _bytes += "\x06\x06";
        // The 3 and 4 written next are the ids under which the tests add the keys and the values,
        // so Array(3, ...) and Array(4, ...) have to follow.
        Int(2);
        _bytes += '\x09', Int(3);
        _bytes += '\x09', Int(4);
    }

    BinaryPrefs& Array(int id, const std::vector<std::optional<std::string>>& entries) {
        _bytes += '\x11';
        Int(id), Int(static_cast<int>(entries.size()));
        for (const auto& entry : entries) {
            if (entry) {
                _bytes += '\x06';
                // Strings are numbered from 101 upwards across both arrays, which keeps them clear
                // of the small ids used above. A missing entry gets one mark byte and uses up no
                // number.
                Int(++_lastString), Text(*entry);
            } else {
                _bytes += '\x0a';
            }
        }
        return *this;
    }

    // Returns a closed copy; the builder itself stays open.
    std::string End() const { return _bytes + '\x0b'; }

private:
    void Int(int value) {
        // Lowest byte first: 258 gives the bytes 2, 1, 0, 0. The cast to unsigned makes -1 come
        // out as four bytes of 0xFF.
        for (int shift = 0; shift < 32; shift += 8) {
            _bytes += static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xFF);
        }
    }

    void Text(const std::string& text) {
        // The length takes a single byte, enough for the short texts used here: "Keys" is written
        // as 4 and its four letters.
        _bytes += static_cast<char>(text.size());
        _bytes += text;
    }

    std::string _bytes;
    int _lastString = 100;
};

TEST(SerializablePlayerPrefsTest, TheProfileIsTheFirstContainerNamedSoInEitherForm) {
    // The key Profile_1 has to be found as well, so a container counts by how its name begins.
    const std::string binary = BinaryPrefs().Array(3, {"Common", "Profile_1"}).Array(4, {"c", "p"}).End();
    // Keys and values are paired by position, and a missing key still takes its place. The cut row
    // loses five bytes: the end mark, the "p", its length and half of the string's number, so the
    // record breaks off inside its last value. Unreadable input gives an empty profile and no
    // exception.
    for (const auto& [bytes, profile] : std::vector<std::pair<std::string, std::string>>{
             {R"({"Keys": ["Common", "Profile"], "Values": ["c", "p"]})", "p"},
             {"\xEF\xBB\xBF"
              R"({"Keys": ["Profile", "Profile_2"], "Values": ["first", "second"]})",
              "first"},
             // Keys past the last value are not looked at.
             {R"({"Keys": ["Common", "Profile"], "Values": ["c"]})", ""},
             {R"({"Values": ["p"]})", ""},
             {binary, "p"},
             {BinaryPrefs().Array(3, {std::nullopt, "Profile"}).Array(4, {"c", "p"}).End(), "p"},
             {BinaryPrefs("Evil.Payload").Array(3, {"Profile"}).Array(4, {"p"}).End(), ""},
             {binary.substr(0, binary.size() - 5), ""},
             {"neither JSON nor a record", ""}}) {
        EXPECT_EQ(SerializablePlayerPrefs::FromBytes(bytes).FindProfile(), profile) << bytes;
    }
}

/// The platform's saved games, holding one saved game.
class SavedGames final : public Services::ISavedGames {
public:
    void OpenAndRead(std::string_view name, Opened opened) override {
        // The callback runs before this returns. Any name but save.dat is answered as not found,
        // so a provider that asks for another name gets no bytes.
        name == "save.dat" ? opened(Status, Bytes) : opened("NotFound", std::nullopt);
    }

    std::string Status = "Success";
    std::optional<std::string> Bytes;
};

class LegacySaveProvidersTest : public Testing::EngineTest {
protected:
    template <class T>
    std::exception_ptr AwaitError(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        EXPECT_TRUE(promise.IsRejected());
        return promise.GetError();
    }

    template <class T>
    T Await(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        EXPECT_TRUE(promise.IsResolved()) << MessageOf(promise.GetError());
        return promise.GetResult();
    }

    /// An account of those days with its save, as the older builds kept it.
    void KeepOldSave(const std::string& id, const std::string& token, const std::string& save) {
        // The account has to exist before the log-in, and the log-in gives the token under which
        // the save is stored.
        Backend.MakeProfileWithIdentity("Facebook", id, token);
        const auto api = Await(ServerApi::FromFacebookUserToken(*this, LegacyUrl, id, token));
        Await(WebQuery::QueryJSONObject<std::string>(
            *this, LegacyUrl + "user/set_save_data",
            {{"access_token", api->GetAccessToken()}, {"save_data", save}, {"api_version", "3"}}));
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(LegacySaveProvidersTest, AnOldSaveIsGivenOnceAndAnUnknownAccountHasNone) {
    KeepOldSave("fb-ada", "fb-token", R"({"Profile":"{}"})");
    const FacebookSaveDataProvider facebook;
    EXPECT_EQ(Await(facebook.GetSaveData(*this, LegacyUrl, "fb-ada", "fb-token")), R"({"Profile":"{}"})");
    EXPECT_TRUE(HasLogged("Facebook auth succeed, downloading save data."));
    // The first call marked the save on the server, so the second gets the word "migrated" and not
    // the save.
    EXPECT_EQ(Await(facebook.GetSaveData(*this, LegacyUrl, "fb-ada", "fb-token")), "migrated");

    // The server refuses the log-in with an error status: no save for Facebook, a failure for Google Play.
    EXPECT_EQ(Await(facebook.GetSaveData(*this, LegacyUrl, "fb-stranger", "t")), "");
    EXPECT_THROW(std::rethrow_exception(
                     AwaitError(GooglePlaySaveDataProvider().GetSaveData(*this, LegacyUrl, "gp-stranger", "t"))),
                 AsyncWebRequest::NotFoundException);
}

TEST_F(LegacySaveProvidersTest, TheSavedGameIsReadOnceItsAddressAnswersAtAll) {
    Testing::TestWebServer peer;
    // A 404 is an answer all the same, so the connection counts as found and the saved game is
    // read.
    peer.Routes.Get("/missing", [](const auto&, httplib::Response& response) { response.status = 404; });
    const std::string probe = peer.Start() + "/missing";
    SavedGames savedGames;
    savedGames.Bytes = R"({"Keys": ["Profile"], "Values": ["{\"current_lvl\":\"30\"}"]})";
    const GooglePlaySaveDataProvider provider(&savedGames);
    // What comes out is the profile inside the record, with its inner quotes unescaped, not the
    // record itself.
    EXPECT_EQ(Await(provider.GetSaveDataFromGPGS(*this, probe)), R"({"current_lvl":"30"})");
    EXPECT_TRUE(HasLogged("Connection resolved."));
    EXPECT_TRUE(HasLogged("GPGS, download save bytes: " + std::to_string(savedGames.Bytes->size())));

    // The bytes are still handed over along with this status, so the provider has to go by the
    // status and not by their presence.
    savedGames.Status = "Conflict";
    EXPECT_EQ(MessageOf(AwaitError(provider.GetSaveDataFromGPGS(*this, probe))),
              "[SAVE] GPGS, can't read data from cloud");

    // The status is still Conflict, so the different message shows that the connection is checked
    // before the saved game is opened.
    Device::OverrideReachability(Reachability::NotReachable);
    EXPECT_EQ(MessageOf(AwaitError(provider.GetSaveDataFromGPGS(*this, probe))), "Internet not available");
    EXPECT_TRUE(HasLogged("Internet checking failed, skip gpgs."));
}

}  // namespace
}  // namespace Game
