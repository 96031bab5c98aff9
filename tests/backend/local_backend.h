#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "server/local_server.h"
#include "services/backend/http_backend_client.h"

namespace Testing {

/// The game's own server on a free port, reached at "http://brassvale.local" as the game reaches its server. Its
/// content holds the connectivity probe's file, so the game finds the network while the server is connected.
class LocalBackend {
public:
    static constexpr std::string_view Url = "http://brassvale.local/backend";
    /// The key with which the test's operators send mail.
    static constexpr std::string_view OperatorKey = "operators-of-the-valley-post-0001";

    explicit LocalBackend(const std::filesystem::path& folder);

    /// Also after a test took the server away. The device is online from then on.
    void Connect() const {
        Engine::Http::SetAlias("http://brassvale.local", {.Target = _server.GetUrl(), .IsEmbedded = true});
        Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);
    }

    static void Disconnect() { Engine::Http::SetAlias("http://brassvale.local", {}); }

    static Services::BackendSettings Settings() { return {.Url = std::string(Url), .TimeoutSeconds = 5}; }

    /// The privacy policy that the server carries, and the tag that it answers for it.
    static constexpr char PolicyText[] = "<html>Brassvale keeps your progress and nothing else.</html>";
    static std::string PolicyETag();

    /// Puts a file under "/content/".
    void PutContent(const std::string& path, const std::string& text) const;
    /// Puts the shipped server content's file of that path under "/content/", such as the store's catalogue.
    void PutShippedContent(const std::string& path) const;

    /// Posts a call straight to the server, bypassing any client: the reply's "data", or its refusal.
    Engine::Json Post(const std::string& operation, const std::string& session, const Engine::Json& arguments) const;
    /// Mail of the game's operators: {"toProfileId": one player, or absent for all, "mail": {...}}.
    Engine::Json SendOperatorMail(const Engine::Json& arguments) const;
    /// Logs in as another installation and binds an outside identity to that profile: its session.
    std::string MakeProfileWithIdentity(const std::string& type, const std::string& id, const std::string& token) const;

    std::atomic<std::int64_t> Now = 1'800'000'000'000;

private:
    std::filesystem::path _content;
    Server::LocalServer _server;
};

}  // namespace Testing
