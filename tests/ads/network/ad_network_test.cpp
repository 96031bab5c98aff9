/*
 * Connects the tests to an embedded server by aliasing the studio's address to it, so code under
 * test keeps its normal URLs. Everything logged through the common settings ends up in one list of
 * lines, which tests search by substring. Unlinking replaces the alias to simulate a lost
 * connection, and received events are read back over the same address, so the server must be
 * linked at that moment.
 */
#include "tests/ads/network/ad_network_test.h"

#include <algorithm>

#include "ads/network/ad_network_helper.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"

namespace Testing {

namespace {

constexpr char operatorKey[] = "operators-only";
constexpr char studioAddress[] = "http://brassvale.local";

}  // namespace

// Members are built in the order of their declaration, not of this list: Runtime comes before
// State there, and both before Handler, which needs them. Network is first because later members
// are built from it, and the settings parameter is already moved from.
NetworkAnalytics::NetworkAnalytics(const Torvane::AdCommonSettings& common, Torvane::AdNetworkSettings settings,
                                   const Torvane::IGeoResolver& geo)
    : Network(std::move(settings)),
      Helper(Torvane::AdNetworkHelper::Create(common)),
      Config(common, Network),
      AdvertisingIds(common, Network, Config, Engine::Device::Facts().Platform),
      Users(Network, AdvertisingIds),
      Filter(common, Network, geo),
      Wrapper(common, Network, Helper, Users, Filter),
      State(common),
      Handler(common, Network, Wrapper, Config, State, Runtime) {}

// The host was made by Create and is held by reference, so it does not go away with this struct by
// itself.
NetworkAnalytics::~NetworkAnalytics() {
    Helper.Object().DestroyNow();
}

AdNetworkTest::AdNetworkTest()
    : CommonSettings(
          {}, [this](Torvane::LogType, const std::string& message) { Logs.push_back(message); },
          [this](Torvane::LogType, const std::string& format, std::span<const Engine::FormatArgument> args) {
              // Formats at once, because the arguments are a span that the list could not keep.
              Logs.push_back(Engine::FormatList(format, args));
          },
          [this](const std::exception& exception) { Logs.push_back(std::string("exception: ") + exception.what()); }),
      _server({.DataDirectory = DataFolder.Path() / "server",
               .ContentDirectory = _content.Path(),
               .ThreadCount = 2,
               .OperatorKey = operatorKey,
               .Seed = 1}) {
    LinkServer();
}

void AdNetworkTest::LinkServer() {
    Engine::Http::SetAlias(studioAddress, {.Target = _server.GetUrl(), .IsEmbedded = true});
}

// The "ads/network" folder matches the URL path, so "torvane-ads-qa/media/icon.png" is served at
// /ads/network/torvane-ads-qa/media/icon.png.
void AdNetworkTest::PutCdnFile(const std::string& path, const std::string& text) {
    Engine::WriteFile(_content.Path() / "ads" / "network" / path, text);
}

int AdNetworkTest::CountLogs(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Logs, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void AdNetworkTest::UnlinkServer() {
    Engine::Http::SetAlias(studioAddress, {});
}

std::vector<Engine::Json> AdNetworkTest::ReceivedEvents() {
    Engine::HttpRequest request{.Url = std::string(studioAddress) + "/collect/amplitude/received"};
    request.Headers.TrySet("Authorization", std::string("Bearer ") + operatorKey);
    std::optional<Engine::HttpResponse> response;
    Engine::Http::Send(std::move(request)).OnDone(this, [&](const Engine::HttpResponse& done) { response = done; });
    EXPECT_TRUE(StepUntil([&] { return response.has_value(); }, 10));
    // Without an answer the expectation above has already failed, and the empty list spares
    // callers a null check.
    return response ? Engine::Json::Parse(response->Body)["records"].Items() : std::vector<Engine::Json>{};
}

}  // namespace Testing
