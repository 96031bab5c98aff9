/*
 * Follows preloaded ads from the first request to the show that consumes them, with the native-ads
 * fixture supplying the source, files and address. Stepping frames lets the cache fill one item
 * per category, and consuming an item hands it to a callback and starts the next preload. Age is
 * simulated by moving the wall clock, and log lines tell how often a preload was tried or failed.
 */
#include "ads/network/cache/cache_manager.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/time.h"
#include "tests/ads/network/epom/native_ads_fixture.h"

namespace Testing {
namespace {

using Torvane::CacheItemCategory;
using Torvane::CompleteAdResponse;
using Torvane::LogType;

/// The preload cache over the native-ads source and the local server's stand-in.
class PreloadCacheTest : public NativeAdsTest {
protected:
    // The Cache member already exists when this body runs, so the placements are set after it is
    // built but before a test steps the first frame.
    PreloadCacheTest() { SetPlacements(R"({"rewarded_default": "video"})"); }

    bool StepUntilCached(CacheItemCategory category) {
        return StepUntil([this, category] { return Cache.HasCachedItem(category); }, 10);
    }

    // Returns the ad handed to the show, or nothing if there was none to consume. The callback has
    // to run before TryConsumeCachedItem returns, as the result is compared with it right away.
    std::optional<CompleteAdResponse> Consume(CacheItemCategory category) {
        std::optional<CompleteAdResponse> shown;
        const bool isConsumed =
            Cache.TryConsumeCachedItem(category, "level_end", [&](const CompleteAdResponse& response) {
                EXPECT_TRUE(Cache.HasCachedItem(category)) << "the show is handed its ad before the next preload";
                shown = response;
            });
        EXPECT_EQ(isConsumed, shown.has_value());
        return shown;
    }

    // Moves the wall clock on from its present value without stepping frames, so repeated calls
    // add up.
    void PassMinutes(int minutes) {
        Engine::Runtime::Get<Engine::Clock>().SetWallClock(Engine::Time::UnixMilliseconds() + minutes * 60'000LL);
    }

    Torvane::CacheManager Cache{Common, Network, Helper, Source, Analytics, Files, Config, Ip};
};

TEST_F(PreloadCacheTest, NothingIsAskedBeforeTheAddressThenBothCategoriesInterstitialFirst) {
    Ip.Ip = "";
    StepSeconds(1);
    EXPECT_EQ(CountLogs(LogType::Log, "Torvane.EpomRequestManager.SendRequest: started"), 0);

    Ip.Resolve("203.0.113.7");
    ASSERT_TRUE(StepUntilCached(CacheItemCategory::Interstitial));
    ASSERT_TRUE(StepUntilCached(CacheItemCategory::Rewarded));
    const auto first = std::ranges::find_if(
        Logs, [](const auto& line) { return line.second.find("perform interstitial preload") != std::string::npos; });
    const auto second = std::ranges::find_if(
        Logs, [](const auto& line) { return line.second.find("perform rewarded preload") != std::string::npos; });
    // The iterators point at the first matching line of each kind, so a smaller one means logged
    // earlier. Both items are cached by now, so both preloads have run.
    EXPECT_LT(first, second);
    // The cache stops listening once the address has arrived, so a later change would not start
    // the first preload again.
    EXPECT_TRUE(Ip.Listeners.empty());
}

TEST_F(PreloadCacheTest, AConsumedItemIsRebuiltFromItsFilesAndTheNextPreloadStarts) {
    ASSERT_TRUE(StepUntilCached(CacheItemCategory::Interstitial));
    const std::optional<CompleteAdResponse> shown = Consume(CacheItemCategory::Interstitial);

    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->IsCached);
    EXPECT_FALSE(shown->IsRewardedAd);
    EXPECT_EQ(shown->PlacementName, "level_end");
    // The sizes, 16 for the ad and 8 for the icon, show that real pictures were decoded from the
    // cached files and not mixed up.
    EXPECT_EQ(shown->AdUnit.StaticAd->Sprite->Size.X, 16);
    EXPECT_EQ(shown->AdUnit.AppMetadata.AppIcon->Size.X, 8);
    EXPECT_EQ(shown->AdCompanyId, "house");
    // The slot is empty right after the show and fills again once frames are stepped, without a
    // further request by the test.
    EXPECT_FALSE(Cache.HasCachedItem(CacheItemCategory::Interstitial));
    EXPECT_TRUE(StepUntilCached(CacheItemCategory::Interstitial));
    EXPECT_FALSE(Consume(CacheItemCategory::Unknown).has_value());
}

TEST_F(PreloadCacheTest, AVideoItemIsReadyOnceItsFileIsInPlaceAndItsFileOutlivesEviction) {
    ASSERT_TRUE(StepUntilCached(CacheItemCategory::Rewarded));
    // Takes a copy, because consuming removes the stored item and its paths are still compared
    // afterwards.
    const Torvane::CacheItem item = *Cache.TryGetCacheItem(CacheItemCategory::Rewarded);
    EXPECT_TRUE(std::filesystem::exists(item.CachedVideoUrl));
    EXPECT_FALSE(item.CachedEndCardUrl.empty());
    EXPECT_EQ(CountLogs(LogType::Log, "Torvane.CacheManager.OnCompleteResponseHandled"), 2);

    // Two other videos fill the cache past its limit of two; the stored item's video stays.
    for (const std::string& other : {"ads/house/other/one.webm", "ads/house/other/two.webm"}) {
        Backend.PutContent(other, VideoBytes());
        bool isSaved = false;
        Files.TrySaveVideoToCache({Torvane::CachedFileType::Video, "http://brassvale.local/content/" + other, nullptr},
                                  [&isSaved](const Torvane::CacheResultDto&) { isSaved = true; });
        // Waits inside the loop, since the callback writes to a variable that ends with this pass.
        ASSERT_TRUE(StepUntilSet(isSaved));
    }
    const std::optional<CompleteAdResponse> shown = Consume(CacheItemCategory::Rewarded);
    ASSERT_TRUE(shown.has_value());
    // The show gets the local file in place of the remote address, so the file has to survive
    // until then.
    EXPECT_EQ(shown->AdUnit.VideoAd->VideoUrl, item.CachedVideoUrl);
    EXPECT_TRUE(std::filesystem::exists(shown->AdUnit.VideoAd->VideoUrl));
    EXPECT_EQ(shown->AdUnit.EndCard->Sprite->Size.X, 16);
}

TEST_F(PreloadCacheTest, AnItemIsShownUntilAnHourAndCountsAsReadyUntilAShowTriesIt) {
    // The first pass consumes its item at 59 minutes, which starts a new preload. The second ages
    // that fresh item by 61 minutes: HasCachedItem still says yes, as age is not checked there,
    // and the attempt to consume it finds it expired. That gives the single removal line counted
    // below.
    for (const auto& [minutes, isShown] : {std::pair{59, true}, {61, false}}) {
        ASSERT_TRUE(StepUntilCached(CacheItemCategory::Interstitial));
        PassMinutes(minutes);
        EXPECT_TRUE(Cache.HasCachedItem(CacheItemCategory::Interstitial));
        EXPECT_EQ(Consume(CacheItemCategory::Interstitial).has_value(), isShown) << minutes;
    }
    EXPECT_EQ(CountLogs(LogType::Log, "is expired, removing it"), 1);
}

TEST_F(PreloadCacheTest, AFailedPreloadWaitsForTheNextUse) {
    SetPlacements(R"({"interstitial_default": "none", "rewarded_default": "picture"})");
    ASSERT_TRUE(StepUntilCached(CacheItemCategory::Rewarded));
    // Leaves time for a retry, so the single warning below shows that a failed preload is not
    // repeated by itself.
    StepSeconds(2);

    EXPECT_FALSE(Cache.HasCachedItem(CacheItemCategory::Interstitial));
    EXPECT_EQ(CountLogs(LogType::Warning, "Torvane.CacheManager.OnInterstitialAdError: closeReason = NotAvailable"), 1);
    ASSERT_TRUE(Consume(CacheItemCategory::Rewarded).has_value());
    StepSeconds(2);
    // The first try came at the start and the second after the rewarded ad was used: consuming one
    // category also gives the other, still empty one, a new chance.
    EXPECT_EQ(CountLogs(LogType::Log, "trying to perform interstitial preload"), 2);
}

}  // namespace
}  // namespace Testing
