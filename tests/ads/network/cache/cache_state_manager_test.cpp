/*
 * Checks the media cache from download to eviction against a small web server that counts its
 * requests, so each test can tell a cached answer from a new download. Loads and saves are started
 * together and answered while frames are stepped. Icons can also be saved directly from a bitmap,
 * which touches no network and gives each entry its own time. Files on disk and cache entries are
 * checked separately, because one can outlive the other.
 */
#include "ads/network/cache/cache_state_manager.h"

#include <atomic>
#include <fstream>

#include "ads/network/cache/sprite_utils.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/time.h"
#include "tests/ads/network/epom/native_ads_fixture.h"
#include "tests/support/test_web_server.h"

namespace Testing {
namespace {

using Torvane::CachedFileType;
using Torvane::CacheResultDto;
using SpriteAsset = Engine::Asset<Engine::Sprite>;

/// The media cache over a file service of the test's own, which counts what it is asked and serves pictures under
/// "/picture/", videos under "/video/" and refuses anything under "/missing/".
class MediaCacheTest : public NativeAdsTest {
protected:
    // The handlers run on the web server's threads while the test reads the counter, hence the
    // atomic. The routes are registered before the server starts, and Base is known only after
    // that.
    MediaCacheTest() {
        Service.Routes.Get("/picture/.*", [this](const httplib::Request&, httplib::Response& response) {
            ++Asked;
            response.set_content(PictureBytes(4), "image/png");
        });
        Service.Routes.Get("/video/.*", [this](const httplib::Request&, httplib::Response& response) {
            ++Asked;
            response.set_content(VideoBytes(), "video/webm");
        });
        Service.Routes.Get("/text/.*", [this](const httplib::Request&, httplib::Response& response) {
            ++Asked;
            response.set_content("<html>not a video</html>", "text/html");
        });
        Service.Routes.Get("/missing/.*", [this](const httplib::Request&, httplib::Response& response) {
            ++Asked;
            response.status = 404;
        });
        Base = Service.Start();
    }

    // Starts all loads before the first frame is stepped, so they overlap. Failed loads answer
    // too, with an empty asset, so the number of answers always has to reach the count.
    std::vector<SpriteAsset> LoadIcons(const std::string& url, int count) {
        std::vector<SpriteAsset> answers;
        for (int i = 0; i < count; ++i) {
            Files.TryLoadCachedSprite({CachedFileType::Icon, url, Timer},
                                      [&answers](SpriteAsset texture) { answers.push_back(texture); });
        }
        EXPECT_TRUE(StepUntil([&] { return static_cast<int>(answers.size()) == count; }, 10));
        return answers;
    }

    // Also starts everything before stepping. Results are stored as their callbacks arrive,
    // failures included.
    std::vector<CacheResultDto> SaveVideos(const std::vector<std::string>& urls) {
        std::vector<CacheResultDto> results;
        for (const std::string& url : urls) {
            Files.TrySaveVideoToCache({CachedFileType::Video, url, Timer},
                                      [&results](const CacheResultDto& result) { results.push_back(result); });
        }
        EXPECT_TRUE(StepUntil([&] { return results.size() == urls.size(); }, 10));
        return results;
    }

    /// A saved and recorded icon, a second later than the one before.
    std::string SaveIcon(const std::string& url) {
        // Eviction goes by age, so each icon needs a later time than the one before; without the
        // second between them the oldest would not be defined.
        Engine::Runtime::Get<Engine::Clock>().SetWallClock(Engine::Time::UnixMilliseconds() + 1000);
        const CacheResultDto result = Files.TrySaveSpriteToCache(
            CachedFileType::Icon, url, Torvane::SpriteUtils::CreateSpriteFromTexture(Engine::Bitmap(2, 2)));
        EXPECT_TRUE(result.Success);
        // Ties the address to the saved file, so that later loads of it read the file and do not
        // ask the server.
        Files.RecordToCache(CachedFileType::Icon, url, result.CachedUrl);
        return result.CachedUrl;
    }

    TestWebServer Service;
    std::string Base;
    std::atomic<int> Asked = 0;
    std::shared_ptr<Torvane::RequestTimer> Timer = std::make_shared<Torvane::RequestTimer>(Common);
};

TEST_F(MediaCacheTest, LoadsOfOneNewUrlShareOneDownloadAndAnswerInTurn) {
    const std::vector<SpriteAsset> answers = LoadIcons(Base + "/picture/icon.png", 3);

    EXPECT_EQ(Asked, 1);
    ASSERT_TRUE(answers[0]);
    // All three callers get the very same asset, not three decoded copies.
    EXPECT_TRUE(answers[0] == answers[1] && answers[1] == answers[2]);
    EXPECT_GT(Timer->Get("app_icon_request_time"), 0);
}

TEST_F(MediaCacheTest, APictureThatFailedOrWasNeverSavedIsFetchedAgain) {
    EXPECT_FALSE(LoadIcons(Base + "/missing/icon.png", 2)[1]);
    EXPECT_FALSE(LoadIcons(Base + "/missing/icon.png", 1)[0]);
    // Two overlapping loads shared one request and the later load made another, so a failure is
    // not remembered.
    EXPECT_EQ(Asked, 2);

    ASSERT_TRUE(LoadIcons(Base + "/picture/icon.png", 1)[0]);
    ASSERT_TRUE(LoadIcons(Base + "/picture/icon.png", 1)[0]);
    // Two more requests for a picture that did arrive: loading alone writes no file, so nothing
    // can answer the second load locally.
    EXPECT_EQ(Asked, 4);
    // The entry stays after a load, but its waiting callbacks must be gone or they would be called
    // again by the next one.
    EXPECT_TRUE(Files.TryGetCacheEntry(CachedFileType::Icon, Base + "/picture/icon.png")->TextureReadyHandlers.empty());
}

TEST_F(MediaCacheTest, ASavedPictureIsWrittenOnceAndReadFromItsFile) {
    const std::string url = Base + "/picture/icon.png";
    const std::string path = SaveIcon(url);
    // The second save gets a texture that was itself loaded from the first file, and returns the
    // existing path without writing another.
    const CacheResultDto again = Files.TrySaveSpriteToCache(CachedFileType::Icon, url, LoadIcons(url, 1)[0]);

    EXPECT_EQ(again.CachedUrl, path);
    EXPECT_EQ(Asked, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files.GetDirectory()), {}), 1);
    // A width of 2 is the bitmap made by SaveIcon, so the picture came from the file and not from
    // the server's route.
    EXPECT_EQ(Files.TryLoadSpriteFromFile(path)->Size.X, 2);
}

TEST_F(MediaCacheTest, EvictionTakesTheOldestDownloadedEntryThatNothingNeeds) {
    std::vector<std::string> paths;
    for (int i = 0; i < 10; ++i) {
        paths.push_back(SaveIcon(Base + "/picture/" + std::to_string(i) + ".png"));
    }
    // Icon 0 is the oldest and would go first, but is marked as in use, which leaves icon 1 as the
    // oldest that can go.
    Files.SetFilesInUse("stored", {paths[0]});
    // Records the new address before it has a file, as a running download would. The save that
    // follows has to evict a downloaded entry and leave this one alone. Exactly one goes: icon 1
    // with its entry, while icon 2 stays.
    Files.RecordToCache(CachedFileType::Icon, Base + "/picture/new.png", "");
    SaveIcon(Base + "/picture/new.png");

    EXPECT_TRUE(std::filesystem::exists(paths[0]));
    EXPECT_FALSE(std::filesystem::exists(paths[1]));
    EXPECT_EQ(Files.TryGetCacheEntry(CachedFileType::Icon, Base + "/picture/1.png"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(paths[2]));
}

TEST_F(MediaCacheTest, VideosInUseStayEvenAboveTheLimit) {
    const std::vector<CacheResultDto> saved = SaveVideos({Base + "/video/a.webm", Base + "/video/b.webm"});
    // Files are held under the name of their user, and a new list replaces that name's earlier
    // one. With both videos held under different names, the third save finds nothing to evict and
    // still succeeds.
    Files.SetFilesInUse("Interstitial", {saved[0].CachedUrl});
    Files.SetFilesInUse("on_show", {saved[1].CachedUrl});
    const std::vector<CacheResultDto> third = SaveVideos({Base + "/video/c.webm"});

    EXPECT_TRUE(std::filesystem::exists(saved[0].CachedUrl));
    EXPECT_TRUE(std::filesystem::exists(saved[1].CachedUrl));
    EXPECT_TRUE(third[0].Success);

    // The empty list releases the second video, so the next save can evict it.
    Files.SetFilesInUse("on_show", {});
    SaveVideos({Base + "/video/d.webm"});
    EXPECT_FALSE(std::filesystem::exists(saved[1].CachedUrl));
}

TEST_F(MediaCacheTest, AVideoIsNamedByAGuidWithOnlyAPlainExtension) {
    // The extension comes from the path without its query, so "clip.webm?signature=1.x" gives
    // ".webm" and not ".x". One with other characters, such as ".we%2Fbm", is dropped entirely and
    // the file has just its GUID.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/video/clip.mp4", ".mp4"},
        {"/video/clip", ""},
        {"/video/clip.webm?signature=1.x", ".webm"},
        {"/video/clip.we%2Fbm", ""},
    };
    for (const auto& [path, extension] : cases) {
        const CacheResultDto result = SaveVideos({Base + path})[0];
        ASSERT_TRUE(result.Success) << path;
        const std::filesystem::path file(result.CachedUrl);
        EXPECT_EQ(file.extension().string(), extension) << path;
        EXPECT_EQ(file.parent_path(), Files.GetDirectory()) << path;
        EXPECT_TRUE(Engine::Guid::TryParse(file.stem().string()).has_value()) << path;
    }
}

TEST_F(MediaCacheTest, AFailedVideoAnswersEverySaveAndLeavesNoEntry) {
    // The first address fails with status 404. The second is answered normally but with HTML, so
    // it fails when the content is checked, which gives the two different error names below.
    for (const std::string& path : {"/missing/clip.mp4", "/text/clip.mp4"}) {
        const std::vector<CacheResultDto> results = SaveVideos({Base + path, Base + path});
        EXPECT_FALSE(results[0].Success || results[1].Success) << path;
        EXPECT_EQ(Files.TryGetCacheEntry(CachedFileType::Video, Base + path), nullptr) << path;
    }
    EXPECT_EQ(SaveVideos({Base + "/missing/clip.mp4"})[0].Error.ErrorName, "ProtocolError");
    EXPECT_EQ(SaveVideos({Base + "/text/clip.mp4"})[0].Error.ErrorName, "InvalidVideo");
    // Each pair of saves shared one request, which makes two, and each single save afterwards
    // asked again. A failed entry that stayed behind would have kept the count lower.
    EXPECT_EQ(Asked, 4);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files.GetDirectory()), {}), 0);
}

TEST_F(MediaCacheTest, OnlyAFileThatDecodesIsATexture) {
    // No save has run in this test, so the folder may not exist, and a file stream does not create
    // it.
    std::filesystem::create_directories(Files.GetDirectory());
    const std::filesystem::path garbage = Files.GetDirectory() / "garbage.png";
    std::ofstream(garbage) << "not a picture";

    EXPECT_FALSE(Files.TryLoadTextureFromFile(garbage.string()).has_value());
    EXPECT_EQ(CountLogs(Torvane::LogType::Error, "TryLoadTextureFromFile: failed to load sprite"), 1);
    EXPECT_FALSE(Files.TryLoadTextureFromFile((Files.GetDirectory() / "none.png").string()).has_value());
    // The search text is shorter here and matches any error of that method. The count staying at
    // one means that an absent file is an ordinary miss and is not logged as an error, unlike one
    // that does not decode.
    EXPECT_EQ(CountLogs(Torvane::LogType::Error, "TryLoadTextureFromFile"), 1);
}

TEST_F(MediaCacheTest, ResetKeepsTheFileUntilTheStartUpCleanup) {
    const std::string url = Base + "/picture/icon.png";
    const std::string path = SaveIcon(url);
    // Reset forgets just the entry, so the file stays on disk with nothing pointing to it. The
    // start-up cleanup removes the whole folder, and such leftovers with it.
    Files.ResetCache(CachedFileType::Icon, url);

    EXPECT_EQ(Files.TryGetCacheEntry(CachedFileType::Icon, url), nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));
    Files.CleanupCacheDirectoryOnStartup();
    EXPECT_FALSE(std::filesystem::exists(Files.GetDirectory()));
}

}  // namespace
}  // namespace Testing
