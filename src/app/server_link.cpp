#include "app/server_link.h"

#include <atomic>

#include "engine/assets/files.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/data_directory.h"
#include "server/local_server.h"

namespace Game {

using namespace Engine;

namespace {

/// In a headless run its time and its ids come from the run's clock and seed.
class EmbeddedServer final : public Subsystem {
public:
    EmbeddedServer() : _server(MakeOptions()) {
        Runtime::On(FramePhase::Input).Add(this, [this] { _steppedNow = Time::UnixMilliseconds(); });
    }

    const std::string& GetUrl() const { return _server.GetUrl(); }

private:
    Server::ServerOptions MakeOptions() {
        Server::ServerOptions options{.DataDirectory = DataDirectory::Open() / "server",
                                      .ContentDirectory = FindBakedFolder("content"),
                                      .ThreadCount = 4};
        if (Runtime::Options().IsHeadless) {
            options.Clock = [this] { return _steppedNow.load(); };
            options.Seed = Runtime::Options().Seed;
            // Its requests complete one at a time within the frame, so a held poll would stop the run.
            options.ChannelHoldSeconds = 0;
        }
        return options;
    }

    std::atomic<std::int64_t> _steppedNow = Time::UnixMilliseconds();
    Server::LocalServer _server;
};

HttpAlias StartEmbeddedServer() {
    try {
        HttpAlias alias{.Target = Runtime::Get<EmbeddedServer>().GetUrl(), .IsEmbedded = true};
        // Everything that the game talks to is now at hand, even on a machine without a network.
        Device::OverrideReachability(Reachability::LocalAreaNetwork);
        return alias;
    } catch (const std::exception& error) {
        Console::Error(std::string("The local server cannot start, so the game plays offline: ") + error.what());
        return {};
    }
}

}  // namespace

void LinkServer(const std::string& choice) {
    if (choice.empty()) {
        Http::SetAlias(ServerAddress, StartEmbeddedServer());
    } else if (choice == "none") {
        Http::SetAlias(ServerAddress, {});
        Device::OverrideReachability(Reachability::NotReachable);
    } else {
        Http::SetAlias(ServerAddress, {.Target = choice});
    }
}

}  // namespace Game
