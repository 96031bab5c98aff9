/*
 * Tests a download handler that keeps bodies on the device and asks the server whether a copy
 * still stands before using it. The address and tag are recorded in the save, while the body lies
 * in the "cfg" folder in a file named after its tag, so the tests look at both. Fetch waits for
 * the promise and Stored for the file, since the write runs on another thread and may end later.
 * The server's counts of HEAD and GET requests tell whether a body was downloaded or came from the
 * device.
 */
#include "content/downloads/cacheable_download_handler.h"

#include "config/version/version_signals.h"
#include "content/downloads/cache.h"
#include "engine/container/installer.h"
#include "engine/data/files.h"
#include "save/save_manager.h"
#include "tests/content/content_test.h"

namespace Game {

/// What the handler hears of besides the save.
class DownloadTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.DeclareSignal<GameVersionChangedSignal>(); }
};

// Registers the type so that Load can find it by the name that the fixture passes.
const ComponentType<DownloadTestInstaller> downloadTestInstallerType;

namespace {

using namespace testing;

class CacheableDownloadHandlerTest : public Testing::ContentTest {
protected:
    CacheableDownloadHandlerTest() {
        Load({"DownloadTestInstaller", "CacheableDownloadHandlerInstaller"});
        Url = Server.Url + "/1.0.0.0/common/patch.json";
    }

    static CacheableDownloadHandler& Handler() { return Get<CacheableDownloadHandler>(); }
    static std::vector<Cache> Records() { return Get<ISaveManager>().GetActiveStorage().GetETags(); }
    std::filesystem::path CacheFolder() const { return DataFolder.Path() / "cfg"; }

    /// The promise once it has settled.
    Promise<std::string> Fetch(const std::string& url) {
        Promise<std::string> text = Handler().GetData(url);
        EXPECT_TRUE(StepUntilInRealTime([&] { return text.IsDone(); })) << url;
        return text;
    }

    /// The body in the cache folder, once it is written there: the write goes on after the fetch has settled.
    std::string Stored(const std::string& fileName) {
        const std::filesystem::path path = CacheFolder() / fileName;
        EXPECT_TRUE(StepUntilInRealTime([&] { return std::filesystem::exists(path); })) << fileName;
        return Engine::TryReadFile(path).value_or("");
    }

    std::string Url;
};

TEST_F(CacheableDownloadHandlerTest, AnUnchangedFileCostsOneConditionalRequestAndComesFromTheDevice) {
    Server.Put("/1.0.0.0/common/patch.json", R"({"_v": 1})", "\"abc123\"");

    EXPECT_EQ(Fetch(Url).GetResult(), R"({"_v": 1})");
    ASSERT_EQ(Records().size(), 1);
    EXPECT_EQ(Records()[0].Url, Url);
    // The tag is recorded without the quotes around it, and the file name is made from that bare
    // form.
    EXPECT_EQ(Records()[0].ETag, "abc123");
    EXPECT_EQ(Stored("abc123.dat"), R"({"_v": 1})");
    EXPECT_EQ(Server.Gets, 1);

    // The server's copy changes behind its tag, so only the device can have given the old text.
    Server.Put("/1.0.0.0/common/patch.json", "changed", "\"abc123\"");
    EXPECT_EQ(Fetch(Url).GetResult(), R"({"_v": 1})");
    // The first fetch had no record to check and went straight to a GET; only the second sends a
    // HEAD, which is answered with 304.
    EXPECT_EQ(Server.Heads, 1);
    EXPECT_EQ(Server.Gets, 1);
}

TEST_F(CacheableDownloadHandlerTest, AFetchRightAfterADownloadWaitsForItsBodyToReachTheDisk) {
    // 32 MiB take long enough to write that the fetch below can arrive before the file is
    // complete. The server's own text has 7 characters, so the size tells which copy was returned.
    const std::string body(32 << 20, 'x');
    Server.Put("/1.0.0.0/common/patch.json", "ignored", "\"big\"");
    Handler().SetData(Url, "\"big\"", body);

    const Promise<std::string> text = Fetch(Url);
    ASSERT_TRUE(text.IsResolved());
    EXPECT_EQ(text.GetResult().size(), body.size());
    EXPECT_EQ(Records().size(), 1);
}

TEST_F(CacheableDownloadHandlerTest, AChangedFileReplacesItsRecordAndTheNewBodyIsReturned) {
    Server.Put("/1.0.0.0/common/patch.json", "first");
    Fetch(Url);
    Server.Put("/1.0.0.0/common/patch.json", "second", "\"def456\"");
    Server.Put("/other.json", "other", "\"o1\"");
    Fetch(Server.Url + "/other.json");

    EXPECT_EQ(Fetch(Url).GetResult(), "second");
    // The old record is removed and the new one added at the end, so the other file's record now
    // comes first.
    EXPECT_THAT(Records(), ElementsAre(Field(&Cache::Url, Server.Url + "/other.json"), Field(&Cache::ETag, "def456")));
    EXPECT_EQ(Stored("def456.dat"), "second");
    // One GET each for the first body, the other file and the second body.
    EXPECT_EQ(Server.Gets, 3);
}

TEST_F(CacheableDownloadHandlerTest, AStoredCopyIsNotUsedWhenTheServerCannotConfirmIt) {
    // SetData stores a copy without a request, here for an address where nothing answers. The
    // fetch must reject even though the body is on the disk, and the record stays.
    Handler().SetData("http://127.0.0.1:1/patch.json", "\"abc\"", "stored");
    Stored("abc.dat");

    const Promise<std::string> text = Fetch("http://127.0.0.1:1/patch.json");
    EXPECT_TRUE(text.IsRejected());
    EXPECT_TRUE(HasLogged("CacheableDownloadHandler: ETag If-None-Match request failed, URL: http://127.0.0.1:1/"));
    EXPECT_FALSE(HasLogged("load from device"));
    EXPECT_EQ(Records().size(), 1);
}

TEST_F(CacheableDownloadHandlerTest, AStoredFileThatWentMissingClearsTheCacheAndTheNextFetchDownloads) {
    Server.Put("/1.0.0.0/common/patch.json", "body", "\"abc\"");
    Server.Put("/other.json", "other", "\"o1\"");
    Fetch(Url);
    Fetch(Server.Url + "/other.json");
    Stored("abc.dat");
    Stored("o1.dat");
    // Only the body goes; its record stays. The server therefore still confirms the tag, and the
    // handler turns to a file that is no longer there.
    std::filesystem::remove(CacheFolder() / "abc.dat");

    EXPECT_TRUE(Fetch(Url).IsRejected());
    EXPECT_TRUE(HasLogged("Failed read cache data for URL: " + Url));
    // One missing body empties the whole cache, the record and file of the other address included.
    EXPECT_THAT(Records(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "o1.dat"));

    EXPECT_EQ(Fetch(Url).GetResult(), "body");
    // Two GETs from the first fetches and one from the last; the rejected fetch sent only a HEAD.
    EXPECT_EQ(Server.Gets, 3);
}

TEST_F(CacheableDownloadHandlerTest, AClearAlsoTakesTheBodiesStillOnTheirWayToTheDisk) {
    for (const std::string tag : {"a", "b", "c"}) {
        // A megabyte is likely still being written when the clear follows, and its file must not
        // turn up afterwards.
        Handler().SetData(Url + "?" + tag, tag, std::string(1 << 20, 'x'));
        Handler().ClearCache();
    }
    // Stored after the last clear, so this body has to survive: a clear reaches back only to
    // earlier writes.
    Handler().SetData(Url, "kept", "body");

    Quit();  // which waits for every write

    std::vector<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder())) {
        stored.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(stored, ElementsAre("kept.dat"));
}

TEST_F(CacheableDownloadHandlerTest, AnAnswerWithoutATagOrAnErrorRejectsAndStoresNothing) {
    // The "-" makes the server send no tag. The body does arrive with status 200, but without a
    // tag it could never be checked again, and the fetch rejects.
    Server.Put("/1.0.0.0/common/patch.json", "body", "-");

    EXPECT_TRUE(Fetch(Url).IsRejected());
    EXPECT_TRUE(Fetch(Server.Url + "/absent.json").IsRejected());
    EXPECT_TRUE(HasLogged("CacheableDownloadHandler: URL " + Url + " caching aborted, exception:\n"));
    EXPECT_THAT(Records(), IsEmpty());
    // Even the folder is created only when there is something to store.
    EXPECT_FALSE(std::filesystem::exists(CacheFolder()));
}

TEST_F(CacheableDownloadHandlerTest, AWeakTagKeepsItsOpeningQuoteAndNoTagLeadsOutOfTheFolder) {
    Server.Put("/1.0.0.0/common/patch.json", "weak", "W/\"v1\"");
    Server.Put("/escape.json", "escape", "\"../../outside\"");

    Fetch(Url);
    Fetch(Server.Url + "/escape.json");

    // Quotes are cut from the two ends only. This tag begins with W, so it loses the closing quote
    // and keeps the inner one.
    EXPECT_EQ(Records()[0].ETag, "W/\"v1");
    EXPECT_EQ(Stored("W+\"v1.dat"), "weak");
    // With its slashes written as %2F the tag is one plain file name inside the cache folder
    // instead of a path that climbs out of it.
    EXPECT_EQ(Stored("..%2F..%2Foutside.dat"), "escape");
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path().parent_path() / "outside.dat"));
}

TEST_F(CacheableDownloadHandlerTest, FileNamesOfTags) {
    // In a tag that starts with W/ each W/ becomes W+, while in "aW/b" the slash is written as
    // %2F. The percent sign is itself escaped, so a tag that contains "%2F" cannot share a file
    // name with one that contains a slash. Control characters are written as their codes: a
    // newline is %0A.
    const std::pair<std::string, std::string> cases[] = {
        {"abc123", "abc123"},
        {"W/\"x", "W+\"x"},
        {"W/\"aW/b", "W+\"aW+b"},
        {"aW/b", "aW%2Fb"},
        {"a\\b", "a%5Cb"},
        {"50%", "50%25"},
        {std::string("a\nb\x7f", 4), "a%0Ab%7F"},
    };
    for (const auto& [etag, fileName] : cases) {
        EXPECT_EQ(Cache::GetIOETag(etag), fileName) << etag;
    }
}

TEST_F(CacheableDownloadHandlerTest, ANewGameVersionForgetsEverything) {
    Server.Put("/1.0.0.0/common/patch.json", "body", "\"abc\"");
    Fetch(Url);
    Stored("abc.dat");
    // No record knows this folder, so it goes only if the clearing empties the cache folder itself
    // and not just the recorded files.
    std::filesystem::create_directories(CacheFolder() / "old");

    // The checks follow without a step, so the cache has to be cleared within the call that fires
    // the signal.
    Bus().Fire(GameVersionChangedSignal{});

    EXPECT_THAT(Records(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(CacheFolder()));
}

}  // namespace
}  // namespace Game
