/*
 * Runs ad requests through the bid-exchange service manager and checks the ad or the failure that
 * comes back. One source sends its bids over HTTP to the local server, the other is answered at
 * once with JSON written by the test, and both share the fixture's cache, metadata and VAST
 * parser. Each request is stepped until a ready or an error callback has filled an outcome, which
 * is then compared together with its timer and the log lines. The last test drives metadata
 * handlers directly, against a web server of its own.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "ads/common/localization_manager.h"
#include "ads/common/resolution_provider.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/cache/cache_state_manager.h"
#include "ads/network/cache/cached_request_manager.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/config/cdn_configurator.h"
#include "ads/network/exchange/aroscop_request_manager.h"
#include "ads/network/exchange/aroscop_request_serializer.h"
#include "ads/network/exchange/aroscop_response_serializer.h"
#include "ads/network/exchange/aroscop_service_manager.h"
#include "ads/network/exchange/dto_factory.h"
#include "ads/network/exchange/endpoint_factory.h"
#include "ads/network/exchange/endpoint_manager.h"
#include "ads/network/exchange/metadata_handler.h"
#include "ads/network/exchange/region_detector.h"
#include "ads/network/exchange/vast_parser.h"
#include "ads/network/log_utility.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/remote/static_request_manager.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/user_agent_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/device/device.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/net/http.h"
#include "server/ads/house_ads.h"
#include "tests/ads/network/ad_network_test.h"
#include "tests/ads/network/exchange/exchange_doubles.h"
#include "tests/support/test_web_server.h"

namespace Torvane {
namespace {

/// How one show request of the source ended.
struct Outcome {
    // Set by the ready callback alone, as Reason is by the error callback. Request expects one of
    // the two to be filled and not both.
    std::optional<CompleteAdResponse> Ad;
    std::optional<CloseReason> Reason;
    // Filled only along with Reason; after a successful request it keeps its default values.
    AdData Data;
    // Shared with the request, so that the recorded times can still be read once the answer is in.
    // A failed request must leave "full_request_time" at 0.
    std::shared_ptr<RequestTimer> Timer;

    bool IsDone() const { return Ad || Reason; }
};

/// Answers every bid request with a bid response that the test wrote, as the exchange would have sent it.
class ScriptedExchange final : public IRequestManager {
public:
    std::string Answer;

    // Calls back before it returns, with the request's own type, placement and timer echoed. The
    // status is Success whatever the answer holds, so a failure in these tests comes from the
    // checks on the bid response and not from the transport.
    void SendRequest(AdRequestData request, AdResponseCallback onRequestDone) override {
        const AdResponse response{.AdType = request.AdType,
                                  .PlacementName = request.PlacementName,
                                  .IsRewardedAd = request.IsRewardedAd,
                                  .Status = ResponseStatus::Success,
                                  .RequestInfo = {.Url = "scripted", .RequestTimer = request.RequestTimer}};
        onRequestDone(response, AroscopResponseSerializer::Deserialize(Answer));
    }
    // The callback is dropped without a call, so a test that waits for an impression result has to
    // go through Bids instead.
    void LoadImpressionImage(const std::string&, std::function<void(bool success)>) override {}
    void SendClickTrackingRequest(const std::string&) override {}
};

/// The bid-exchange source as the network builds it, against the local server's exchange and ad CDN, whose content
/// holds small art for every house ad. The country is a two-letter one, which no region knows.
class ExchangeSourceTest : public Testing::AdNetworkTest {
protected:
    ExchangeSourceTest() {
        for (const Server::HouseAd& ad : Server::HouseAds()) {
            PutCdnFile("../house/" + ad.Id + "/icon.png", PictureBytes(8));
            PutCdnFile("../house/" + ad.Id + "/picture.png", PictureBytes(16));
        }
        Geo.Country = "US";
    }

    // Level and text must both match, so the right message at the wrong level counts as missing.
    // Leveled is not cleared between requests, which makes each count a total since the start of
    // the test.
    int CountLeveled(LogType level, const std::string& text) const {
        return static_cast<int>(std::ranges::count_if(Leveled, [&](const auto& line) {
            return line.first == level && line.second.find(text) != std::string::npos;
        }));
    }

    // Every call goes through the same scratch file, so the bytes are read back before the next
    // picture replaces it. Binary mode keeps the PNG bytes unchanged on platforms that translate
    // line ends.
    std::string PictureBytes(int side) const {
        const std::filesystem::path file = DataFolder.Path() / "picture.png";
        Engine::Bitmap(side, side, Engine::Pixel{200, 150, 40, 255}).SavePng(file);
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    Outcome Request(IServiceManager& source, const std::string& placement, bool isRewarded) {
        Outcome outcome{.Timer = std::make_shared<RequestTimer>(CommonSettings)};
        // Both callbacks write into the local outcome by reference, so the function steps the
        // request to its end here and hands back the result afterwards.
        const AdFinishCallback onError = [&outcome](CloseReason reason, const AdData& data) {
            outcome.Reason = reason;
            outcome.Data = data;
        };
        const CompleteAdResponseCallback onReady = [&outcome](const CompleteAdResponse& ad) { outcome.Ad = ad; };
        if (isRewarded) {
            source.ProcessRewardedAdRequest({placement, outcome.Timer}, onError, onReady);
        } else {
            source.ProcessInterstitialAdRequest({placement, outcome.Timer}, onError, onReady);
        }
        // Even the scripted source needs these steps, since its bid comes at once but the metadata
        // and files behind it may still have to load. EXPECT is used because the ASSERT macros
        // can't stand in a function that returns a value; after a timeout the caller therefore
        // gets an outcome with neither Ad nor Reason.
        EXPECT_TRUE(StepUntil([&outcome] { return outcome.IsDone(); }, 10));
        EXPECT_FALSE(outcome.Ad && outcome.Reason) << "exactly one answer";
        return outcome;
    }

    // ScriptedSource holds on to Exchange itself, so a new Answer takes effect with the next
    // request and nothing has to be rebuilt. The request is a rewarded one.
    Outcome Scripted(const std::string& answer) {
        Exchange.Answer = answer;
        return Request(ScriptedSource, "level_end", true);
    }

    // The fields from here on are built in the order of their declaration, and many take earlier
    // ones as arguments, so a field must stay below everything it is given. Helper is only a
    // reference to what Create returns.
    AdNetworkHelper& Helper = AdNetworkHelper::Create(CommonSettings);
    const AdNetworkSettings Network{"QA"};
    UserAgentProvider UserAgent;
    DeviceDetector Devices;
    AppConfigProvider Config{CommonSettings, Network};
    AdvertisingIdResolver AdvertisingIds{CommonSettings, Network, Config, "Linux"};
    UserDetector Users{Network, AdvertisingIds};
    KnownAddress Ip;
    SettableCountry Geo;
    StaticRequestManager StaticRequests{CommonSettings, Network, Helper, UserAgent};
    CacheStateManager Files{CommonSettings, StaticRequests, DataFolder.Path() / "cache"};
    CachedRequestManager CachedRequests{Files};
    ResolutionProvider Screen;
    LocalizationManager Texts{CommonSettings};
    CdnConfigurator Cdn{Network};
    EndpointFactory Endpoints;
    RegionDetector Regions{CommonSettings, Geo};
    EndpointManager Urls{CommonSettings, Network, Regions, Endpoints, Config};
    AroscopRequestSerializer Writer;
    AroscopResponseSerializer Reader{CommonSettings};
    LogUtility LongLogs{CommonSettings};
    AroscopRequestManager Bids{CommonSettings, Network, Helper, Writer, Reader, Urls, LongLogs, UserAgent};
    DtoFactory BidRequests{CommonSettings, Network, Geo, Ip, Devices, Users, UserAgent, Screen, Config};
    MetadataHandler Metadata{CommonSettings, Network, CachedRequests, Helper, Texts, Cdn};
    VastParser VastReader{CommonSettings};
    AroscopServiceManager BidSource{CommonSettings, BidRequests, Bids, CachedRequests, Metadata, VastReader};
    ScriptedExchange Exchange;
    /// The scripted source's lines, with their levels.
    std::vector<std::pair<LogType, std::string>> Leveled;
    // Both loggers append to the one list, so plain and formatted lines keep their common order.
    // The formatted one is turned into text straight away, because the span only refers to the
    // caller's arguments and can't be stored for later.
    const AdCommonSettings LeveledSettings{
        {},
        [this](LogType level, const std::string& message) { Leveled.emplace_back(level, message); },
        [this](LogType level, const std::string& format, std::span<const Engine::FormatArgument> args) {
            Leveled.emplace_back(level, Engine::FormatList(format, args));
        }};
    // Differs from BidSource only in its settings and its request manager. Metadata and VastReader
    // still log through CommonSettings, so their lines are found with CountLogs and not with
    // CountLeveled.
    AroscopServiceManager ScriptedSource{LeveledSettings, BidRequests, Exchange, CachedRequests, Metadata, VastReader};
};

// Finds the house ad whose id begins the creative id; the first match wins, so no house ad's id
// should be the beginning of another's. When nothing fits, the failure is recorded and the first
// ad returned, as the reference has to point at something; the list must not be empty.
const Server::HouseAd& HouseAdOf(const std::string& companyId, const std::string& creativeId) {
    for (const Server::HouseAd& ad : Server::HouseAds()) {
        if (creativeId.starts_with(ad.Id)) {
            EXPECT_EQ(companyId, "brassvale-studio");
            return ad;
        }
    }
    ADD_FAILURE() << "no house ad " << creativeId;
    return Server::HouseAds().front();
}

TEST_F(ExchangeSourceTest, ARewardedAdIsTheVideoOfAHouseAdWithItsAppInTheWindowsLanguage) {
    const Outcome english = Request(BidSource, "level_end", true);
    ASSERT_TRUE(english.Ad.has_value()) << english.Data.ErrorName;
    const CompleteAdResponse& ad = *english.Ad;
    // The test doesn't choose which house ad wins the bid, so the ad is found from the answer and
    // the expected title, links and icon are then taken from it.
    const Server::HouseAd& house = HouseAdOf(ad.AdCompanyId, ad.AdUnitId);
    EXPECT_EQ(ad.AdType, "RewardedVideo");
    EXPECT_TRUE(ad.IsRewardedAd);
    EXPECT_EQ(ad.RequestUrl, "http://brassvale.local/ads/exchange/eu/brassvale-qa")
        << "a two-letter country is Europe's";
    ASSERT_TRUE(ad.AdUnit.VideoAd.has_value());
    EXPECT_EQ(ad.AdUnit.VideoAd->VideoUrl, "http://brassvale.local/ads/exchange/media/" + house.Id + "/video.webm");
    EXPECT_FALSE(ad.AdUnit.StaticAd.has_value());
    EXPECT_EQ(ad.AdUnit.AppMetadata.AppTitle, house.Title);
    EXPECT_EQ(ad.AdUnit.AppMetadata.AppDescription, house.Description);
    EXPECT_TRUE(static_cast<bool>(ad.AdUnit.AppMetadata.AppIcon));
    EXPECT_EQ(ad.RedirectUrl, house.StoreUrl);
    EXPECT_EQ(ad.AppIconUrl, "http://brassvale.local/ads/network/torvane-ads-qa/icons/" + house.Id + ".png");
    EXPECT_EQ(ad.CustomCreativeId, "house-" + ad.AdUnitId);
    EXPECT_TRUE(ad.ImpressionUrl.starts_with("http://brassvale.local/ads/exchange/impression/"));
    EXPECT_TRUE(ad.ClickUrl.starts_with("http://brassvale.local/ads/exchange/click/"));
    EXPECT_TRUE(ad.StaticAdUrl.empty());
    EXPECT_GT(english.Timer->Get("full_request_time"), 0);
    EXPECT_GT(english.Timer->Get("exchange_request_time"), 0);

    // Only the language changes between the two requests. The title must follow it although the
    // metadata file is not loaded again, so texts are picked per request and not fixed at loading
    // time.
    Texts.OverrideLanguage(Engine::SystemLanguage::Russian);
    const Outcome russian = Request(BidSource, "level_end", true);
    ASSERT_TRUE(russian.Ad.has_value());
    // The second request may bring a different house ad, so the title is compared with that ad's
    // own one and not with the earlier one.
    EXPECT_NE(russian.Ad->AdUnit.AppMetadata.AppTitle, HouseAdOf(russian.Ad->AdCompanyId, russian.Ad->AdUnitId).Title);
    EXPECT_FALSE(russian.Ad->AdUnit.AppMetadata.AppTitle.empty());
    EXPECT_EQ(CountLogs("MetadataHandler.TryLoadConfig: started"), 1) << "the file is kept for the run";
}

TEST_F(ExchangeSourceTest, InterstitialsAreSometimesAPictureAndTheBeaconsAreHeard) {
    std::set<std::string> kinds;
    // The server decides between picture and video, so the loop asks until both kinds have been
    // seen and gives up after 12 requests. If all 12 were of one kind, the comparison of the sets
    // below would fail.
    for (int request = 0; request < 12 && kinds.size() < 2; ++request) {
        const Outcome outcome = Request(BidSource, "level_start", false);
        ASSERT_TRUE(outcome.Ad.has_value()) << outcome.Data.ErrorName;
        EXPECT_FALSE(outcome.Ad->IsRewardedAd);
        kinds.insert(outcome.Ad->AdUnit.CreativeType());
        if (outcome.Ad->AdUnit.StaticAd) {
            // The picture has to be loaded already when the ad is reported as ready, not merely
            // named by its address.
            EXPECT_TRUE(static_cast<bool>(outcome.Ad->AdUnit.StaticAd->Sprite));
            EXPECT_TRUE(outcome.Ad->StaticAdUrl.ends_with("/picture.png"));
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Image", "Video"}));

    // Left empty until the callback runs, which tells "no answer yet" apart from an answer of
    // false.
    std::optional<bool> isHeard;
    Bids.LoadImpressionImage("http://brassvale.local/ads/exchange/impression/b1", [&](bool ok) { isHeard = ok; });
    Bids.SendClickTrackingRequest("http://brassvale.local/ads/exchange/click/b1");
    // A click request has no callback, so its success shows only in the log; the wait covers the
    // impression's answer and the click's line together.
    ASSERT_TRUE(StepUntil([&] { return isHeard.has_value() && CountLogs("/click/b1', success") == 1; }, 10));
    EXPECT_TRUE(*isHeard);
    // Without the reset the next wait would end at once on the old answer, before the file link
    // has been judged.
    isHeard.reset();
    Bids.LoadImpressionImage("file:///etc/passwd", [&](bool ok) { isHeard = ok; });
    ASSERT_TRUE(StepUntil([&] { return isHeard.has_value(); }, 10));
    EXPECT_FALSE(*isHeard) << "only web links are followed";
}

TEST_F(ExchangeSourceTest, WithoutABidTheCallerHearsWhyAndNoTimeIsRecorded) {
    // The three failures build on each other's state: the server must still be reachable for the
    // empty answer, and the alias is emptied last because later requests could no longer get
    // through.
    const Outcome noFill = Request(BidSource, "nofill_level_end", true);
    EXPECT_EQ(noFill.Reason, CloseReason::NotAvailable);
    EXPECT_EQ(noFill.Data.Url, "http://brassvale.local/ads/exchange/eu/brassvale-qa");
    EXPECT_FALSE(noFill.Data.Request.empty()) << "the bid request is reported";
    EXPECT_EQ(CountLogs("response is empty"), 1);

    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    const Outcome offline = Request(BidSource, "level_end", true);
    EXPECT_EQ(offline.Reason, CloseReason::NotAvailable);
    EXPECT_EQ(offline.Data.ErrorName, "NoConnection");
    // The connection is restored first, or the third request would end as "NoConnection" too and
    // tell nothing about an unreachable server.
    Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);

    // With the alias emptied, the request no longer reaches the local server. Unlike the offline
    // case it ends as an error response, with 0 in the place of the status.
    Engine::Http::SetAlias("http://brassvale.local", {});
    const Outcome away = Request(BidSource, "level_end", true);
    EXPECT_EQ(away.Reason, CloseReason::Error_ErrorResponse);
    EXPECT_EQ(away.Data.ErrorName, "ServerError: 0");

    for (const Outcome* failed : {&noFill, &offline, &away}) {
        EXPECT_EQ(failed->Timer->Get("full_request_time"), 0);
    }
}

TEST_F(ExchangeSourceTest, InDebugModeTheExchangesTraceIsLoggedAndNeverShown) {
    // The third argument is a function that reports debug mode as on. Only the request manager and
    // the service manager are built again around these settings; all other parts are the
    // fixture's.
    const AdNetworkSettings debug("QA", {}, [] { return true; });
    AroscopRequestManager debugBids{CommonSettings, debug, Helper, Writer, Reader, Urls, LongLogs, UserAgent};
    AroscopServiceManager debugSource{CommonSettings, BidRequests, debugBids, CachedRequests, Metadata, VastReader};
    const Outcome outcome = Request(debugSource, "level_end", false);
    EXPECT_EQ(outcome.Reason, CloseReason::NotAvailable);
    EXPECT_EQ(CountLogs("debug run, no bid is placed"), 1);
}

TEST_F(ExchangeSourceTest, TheBidResponseIsCheckedBeforeAnyBidIsUsed) {
    // A complete bid: its company and creative are found in the metadata and its VAST holds one
    // media file, so this one can end as an ad.
    const std::string video = R"({"id": "v", "impid": "video", "cid": "brassvale-studio", "adid": "copper-kites-video",
        "adm": "<VAST><Ad><InLine><Creatives><Creative><Linear><MediaFiles><MediaFile>https://cdn.test/v.webm</MediaFile></MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>",
        "ext": {"renderUrl": "http://r", "clickUrl": "http://c", "creativeFormat": 4}})";
    // Passes the checks on its links and its format but carries no picture, so a request that
    // settles on it ends with "no image url". This makes the chosen bid visible in the outcome.
    const std::string banner =
        R"({"id": "p", "impid": "banner", "ext": {"renderUrl": "http://r", "clickUrl": "http://c", "creativeFormat": 2}})";
    // The order of the rows matters, because the counts run on from row to row. "empty bid.ext" is
    // also part of "empty bid.ext.clickUrl", so its row has to come first; after the other one it
    // would count 2 instead of 1.
    const struct {
        std::string Answer;
        CloseReason Reason;
        LogType Level;
        std::string Log;
    } cases[] = {
        {R"({"nbr": 8})", CloseReason::Error_InvalidResponse, LogType::Warning, "LogNbrStatus: reason = UnmatchedUser"},
        {R"({"nbr": 1})", CloseReason::Error_InvalidResponse, LogType::Error, "LogNbrStatus: reason = 1"},
        {R"({"nbr": 42})", CloseReason::Error_InvalidResponse, LogType::Error, "unexpected value = 42"},
        {R"({"seatbid": []})", CloseReason::Error_InvalidResponse, LogType::Error, "empty seatbid"},
        {R"({"seatbid": [{}]})", CloseReason::Error_InvalidResponse, LogType::Error, "no bid provided"},
        {R"({"seatbid": [{"bid": [{"id": "x"}]}]})", CloseReason::Error_InvalidResponse, LogType::Error,
         "empty bid.ext"},
        {R"({"seatbid": [{"bid": [{"ext": {"renderUrl": "http://r"}}]}]})", CloseReason::Error_InvalidResponse,
         LogType::Error, "empty bid.ext.clickUrl"},
        {R"({"seatbid": [{"bid": [{"ext": {"renderUrl": "http://r", "clickUrl": "http://c", "creativeFormat": 51}}]}]})",
         CloseReason::Error_InvalidCreativeFormat, LogType::Error, "invalid creative format = NativeAd"},
        {R"({"seatbid": [{"bid": [)" + banner + "]}]}", CloseReason::Error_InvalidResponse, LogType::Error,
         "no image url"},
        {R"({"seatbid": [{"bid": [)" + banner + "," + banner + "]}, {\"bid\": [" + video + "]}]}",
         CloseReason::Error_InvalidResponse, LogType::Warning, "use bid = p (unexpected)"},
        {R"({"seatbid": [{"bid": [{"id": "v", "impid": "video", "adm": "<VAST/>", "ext": {"renderUrl": "http://r", "clickUrl": "http://c", "creativeFormat": 4}}]}]})",
         CloseReason::Error_InvalidResponse, LogType::Error, "unsupported VAST layout"},
    };
    for (const auto& when : cases) {
        const Outcome outcome = Scripted(when.Answer);
        EXPECT_EQ(outcome.Reason, when.Reason) << when.Answer;
        EXPECT_EQ(CountLeveled(when.Level, when.Log), 1) << when.Log;
        EXPECT_EQ(outcome.Timer->Get("full_request_time"), 0);
    }

    // The video stands second, behind the banner, and is still taken. In the table above it stood
    // in the second seat, and there the first seat's banner "p" was used instead, so a video is
    // not preferred across seats.
    const Outcome preferred = Scripted(R"({"seatbid": [{"bid": [)" + banner + "," + video + "]}]}");
    ASSERT_TRUE(preferred.Ad.has_value()) << preferred.Data.ErrorName;
    EXPECT_EQ(CountLeveled(LogType::Log, "use bid = v (preferred video)"), 1);
    EXPECT_EQ(preferred.Ad->AdUnit.VideoAd->VideoUrl, "https://cdn.test/v.webm");
    // The address comes from the scripted response's RequestInfo, which shows that the ad reports
    // where its bid was really requested.
    EXPECT_EQ(preferred.Ad->RequestUrl, "scripted");

    // Cuts the video bid at "adm" and puts a new beginning before it. The company becomes "nobody"
    // and the creative id is gone, while the VAST and the links stay valid, so only the metadata
    // lookup can fail.
    const Outcome unknownCreative = Scripted(R"({"seatbid": [{"bid": [{"id": "v", "impid": "video", "cid": "nobody",)" +
                                             video.substr(video.find("\"adm\"")) + "]}]}");
    EXPECT_EQ(unknownCreative.Reason, CloseReason::Error_NoMetadataCreativeFound);
    // One load served the ad before, and the miss causes the second.
    EXPECT_EQ(CountLogs("MetadataHandler.TryLoadConfig: started"), 2)
        << "a missing creative downloads the file once more";
}

TEST_F(ExchangeSourceTest, AFileOrIconThatCannotBeUsedEndsTheLookupWithItsReason) {
    Testing::TestWebServer peer;
    std::string file;
    int fileStatus = 200;
    // The handler refers to file and fileStatus and reads them when a request arrives, so each row
    // can change the content without a new route. Each row waits for its answer before the next
    // one changes them.
    peer.Routes.Get("/ads/network/torvane-ads-qa/appMetadata.json",
                    [&](const httplib::Request&, httplib::Response& response) {
                        response.status = fileStatus;
                        response.set_content(file, "application/json");
                    });
    peer.Routes.Get("/ads/network/torvane-ads-qa/icons/gone.png",
                    [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    // From here the ad host leads to this peer and no longer to the fixture's server, so the alias
    // has to be set before the first handler asks for its file.
    Engine::Http::SetAlias("http://brassvale.local", {.Target = peer.Start()});

    // Links company "c" and creative "a" to the app "app". Rows with this part get past the
    // creative lookup, so an empty "Apps" ends as NoMetadataAppFound, whereas the first row, which
    // has no "Creatives" at all, is invalid as a file.
    const std::string creative = R"("Creatives": [{"CompanyId": "c", "CreativeId": "a", "AppId": "app"}])";
    const struct {
        std::string File;
        int Status;
        CloseReason Reason;
    } cases[] = {
        {R"({"Apps": {}})", 200, CloseReason::Error_InvalidMetadata},
        {"not json", 200, CloseReason::Error_InvalidMetadata},
        {R"({"Apps": {"app": {"AppIcon": 7}}, )" + creative + "}", 200, CloseReason::Error_InvalidMetadata},
        {R"({"Apps": {}, )" + creative + "}", 200, CloseReason::Error_NoMetadataAppFound},
        {R"({"Apps": {"app": {"AppIcon": "icons/gone.png"}}, )" + creative + "}", 200,
         CloseReason::Error_AppIconRequestError},
        {"", 500, CloseReason::Error_MetadataRequestError},
    };
    for (const auto& when : cases) {
        file = when.File;
        fileStatus = when.Status;
        // A handler keeps the file it has loaded, so each row needs a new one to see its own
        // content.
        MetadataHandler handler(CommonSettings, Network, CachedRequests, Helper, Texts, Cdn);
        std::optional<CloseReason> reason;
        // The two ids match the creative defined above; with others, the rows that test the app
        // and its icon would already stop at the creative.
        OpenRtb::Bid bid{.adid = "a", .cid = "c"};
        handler.TryLoadMetadata({.Bid = bid, .RequestTimer = std::make_shared<RequestTimer>(CommonSettings)},
                                [&](const std::optional<AdNetworkAppMetadata>& metadata, CloseReason closeReason) {
                                    EXPECT_FALSE(metadata.has_value());
                                    reason = closeReason;
                                });
        ASSERT_TRUE(StepUntil([&] { return reason.has_value(); }, 10)) << when.File;
        EXPECT_EQ(reason, when.Reason) << when.File;
    }
}

}  // namespace
}  // namespace Torvane
