#pragma once

#include <atomic>
#include <optional>

#include "engine/net/http.h"
#include "server/local_server.h"
#include "services/backend/http_backend_client.h"
#include "services/store/server_store_service.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// The player at the test store's payment sheet, who answers each as the test tells.
class ScriptedSheet final : public Services::IStoreSheet {
public:
    void Show(const Services::StoreSheetRequest& request, Answer answer) override {
        Shown.push_back(request);
        answer(Choice);
        if (AfterAnswer) {
            AfterAnswer(request);
        }
    }

    Services::StoreSheetChoice Choice = Services::StoreSheetChoice::Buy;
    /// What else happens as the player answers, such as another device spending the same order.
    std::function<void(const Services::StoreSheetRequest& request)> AfterAnswer;
    std::vector<Services::StoreSheetRequest> Shown;
};

/// The store that the game buys from, played by a local server of the test's own with the shipped catalogue, and a
/// player who pays in euros and reads Russian.
class StoreOnServerTest : public EngineTest {
protected:
    /// A new run of the game, with a new client of the same server, logged in as the same player.
    void StartStoreRun() {
        Store.reset();
        Backend.reset();
        Restart();
        Engine::Http::SetAlias("http://game.local", {.Target = _server.GetUrl(), .IsEmbedded = true});
        Backend.emplace(Services::BackendSettings{.Url = "http://game.local/backend", .TimeoutSeconds = 5});
        Backend->AuthenticateAnonymous({this, [](const std::string&) {}, [](const Services::BackendFailure&) {}});
        Store.emplace(*Backend, Sheet, [] { return Services::StoreLocale{.Currency = "EUR", .Language = "ru"}; });
    }

    /// The server's clock, in milliseconds since 1970.
    std::atomic<std::int64_t> Now = 1'800'000'000'000;
    ScriptedSheet Sheet;
    std::optional<Services::HttpBackendClient> Backend;
    std::optional<Services::ServerStoreService> Store;

private:
    Server::LocalServer _server{
        {.DataDirectory = DataFolder.Path() / "server",
         .ContentDirectory = std::filesystem::path(BuiltProgram("brassvale-server")).parent_path() / "content",
         .ThreadCount = 2,
         .ChannelHoldSeconds = 0,
         .Clock = [this] { return Now.load(); },
         .Seed = 1}};
};

}  // namespace Testing
