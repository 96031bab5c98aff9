/*
 * Fills the local server with art for the house ads, collects the network's log lines and supplies
 * the waiting helpers of the native-ads tests. The helpers step frames themselves, so a test can
 * call them as if they were blocking.
 */
#include "tests/ads/network/epom/native_ads_fixture.h"

#include <fstream>

#include "engine/graphics/textures/bitmap.h"
#include "engine/net/http.h"
#include "server/ads/house_ads.h"

namespace Testing {

using Torvane::LogType;

// The three handlers take plain messages, formatted ones and exceptions, and all add to Logs. Logs
// is declared ahead of Common in the class, so it exists before a handler can run.
NativeAdsTest::NativeAdsTest()
    : Common(
          {}, [this](LogType level, const std::string& message) { Logs.emplace_back(level, message); },
          [this](LogType level, const std::string& format, std::span<const Engine::FormatArgument> args) {
              // The arguments come as a span, which owns nothing, so the text is built now and not
              // kept for later.
              Logs.emplace_back(level, Engine::FormatList(format, args));
          },
          [this](const std::exception& exception) { Logs.emplace_back(LogType::Exception, exception.what()); }),
      Helper(Torvane::AdNetworkHelper::Create(Common)) {
    Geo.Country = "US";
    for (const Server::HouseAd& ad : Server::HouseAds()) {
        Backend.PutContent(ad.IconPath(), PictureBytes(8));
        Backend.PutContent(ad.PicturePath(), PictureBytes(16));
        Backend.PutContent(ad.VideoPath(), VideoBytes());
    }
}

std::string NativeAdsTest::PictureBytes(int side) const {
    const Engine::Bitmap bitmap(side, side, Engine::Pixel{200, 150, 40, 255});
    // Every call writes over the same file, which is fine because its bytes are read back before
    // the call returns.
    const std::filesystem::path file = DataFolder.Path() / "picture.png";
    bitmap.SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string NativeAdsTest::VideoBytes() {
    // The first bytes of a WebM file, which is all that the cache checks.
    return std::string("\x1A\x45\xDF\xA3", 4) + std::string(60, '\0');
}

void NativeAdsTest::SetPlacements(const std::string& json) const {
    Backend.PutContent("ads/native/placements.json", json);
}

Engine::HttpResponse NativeAdsTest::Fetch(const std::string& url) {
    const Engine::HttpCall call = Engine::Http::Get(url);
    EXPECT_TRUE(StepUntil([&call] { return call.IsDone(); }, 10));
    return call.GetResponse();
}

Engine::Json NativeAdsTest::HeardBeacons(std::size_t count) {
    Engine::Json heard;
    // Each check makes a whole new request, and Fetch steps frames inside this stepping. The list
    // may hold more than count entries.
    EXPECT_TRUE(StepUntil(
        [&] {
            heard = Engine::Json::Parse(Fetch(std::string(Endpoint) + "/beacons").Body);
            return heard.Size() >= count;
        },
        10));
    return heard;
}

int NativeAdsTest::CountLogs(LogType level, const std::string& text) const {
    // A line counts once, however often the text occurs in it.
    return static_cast<int>(std::ranges::count_if(
        Logs, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; }));
}

}  // namespace Testing
