/*
 * Sets up a local server over a test's own folder and gives tests two ways to reach it. The game's
 * code goes through the alias that Connect sets, while Post goes straight to the server's own URL
 * and does not depend on that alias. The constructor writes the content files first and connects
 * last, so they are in place once the device is reported online.
 */
#include "tests/backend/local_backend.h"

#include <fstream>

#include <httplib.h>

#include "engine/data/hash.h"
#include "server/ads/house_ads.h"
#include "tests/support/child_process.h"

namespace Testing {

using Engine::Json;

// The members' order matters: Now and _content are declared before _server, so both are ready when
// the server's settings read or capture them.
LocalBackend::LocalBackend(const std::filesystem::path& folder)
    : _content(folder / "content"),
      _server({.DataDirectory = folder / "server",
               .ContentDirectory = _content,
               .ThreadCount = 2,
               .ChannelHoldSeconds = 0,
               .Clock = [this] { return Now.load(); },
               .OperatorKey = std::string(OperatorKey)}) {
    PutContent("global/check.txt", "ok");
    PutContent("global/policy.html", PolicyText);
    // The ad services of a QA build fetch the house ads' art as they start.
    for (const Server::HouseAd& ad : Server::HouseAds()) {
        for (const std::string& art : {ad.IconPath(), ad.PicturePath(), ad.VideoPath()}) {
            PutShippedContent(art);
        }
    }
    Connect();
}

std::string LocalBackend::PolicyETag() {
    // As the server's content folder tags its files.
    return '"' + Engine::Sha256(PolicyText).substr(0, 32) + '"';
}

void LocalBackend::PutContent(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = _content / path;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given, so a hash of the text is also the hash of the file.
    std::ofstream(file, std::ios::binary) << text;
}

void LocalBackend::PutShippedContent(const std::string& path) const {
    const auto shipped = std::filesystem::path(BuiltProgram("brassvale-server")).parent_path() / "content";
    std::ifstream file(shipped / path, std::ios::binary);
    PutContent(path, {std::istreambuf_iterator<char>(file), {}});
}

Json LocalBackend::Post(const std::string& operation, const std::string& session, const Json& arguments) const {
    const auto result = httplib::Client(_server.GetUrl())
                            .Post("/backend/" + operation, {{"Authorization", "Bearer " + session}},
                                  arguments.ToString(), "application/json");
    // A reply without "data" is returned whole, so a test can read the refusal's fields.
    const Json reply = result ? Json::Parse(result->body) : Json();
    return reply.Contains("data") ? reply["data"] : reply;
}

Json LocalBackend::SendOperatorMail(const Json& arguments) const {
    return Post("mail/send", std::string(OperatorKey), arguments);
}

std::string LocalBackend::MakeProfileWithIdentity(const std::string& type, const std::string& id,
                                                  const std::string& token) const {
    // The anonymous id repeats the first character of the id: "gp-1" gives 32 times 'g' and "fb-1"
    // 32 times 'f'. Identities that need separate profiles must therefore start with different
    // characters.
    const Json logIn =
        Post("authentication/anonymous", "",
             Json::Object({{"anonymousId", std::string(32, id.empty() ? 'x' : id[0])}, {"mayCreate", true}}));
    const std::string session = logIn["sessionId"].AsString();
    Post("identity/attach", session, Json::Object({{"authType", type}, {"externalId", id}, {"token", token}}));
    return session;
}

}  // namespace Testing
