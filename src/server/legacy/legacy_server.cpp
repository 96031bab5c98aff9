/*
 * Answers form posts by looking up a handler by path, running it in a storage transaction and
 * wrapping the outcome in one JSON envelope. Handlers get into the lookup table through the
 * LegacyEndpoint constructor. A handler may return its answer or throw a Refusal, and Answer turns
 * both into the same envelope shape. RequireLegacyUser is the shared step by which handlers turn
 * an access token into a user id.
 */
#include "server/legacy/legacy_server.h"

#include <map>

#include "engine/data/compression.h"
#include "engine/data/encoding.h"
#include "engine/data/hash.h"
#include "engine/data/strings.h"
#include "server/legacy/legacy_endpoint.h"
#include "server/storage/schema.h"

namespace Server {

namespace {

/// Tokens of a log-in last a day; the old builds logged in at every start.
constexpr std::int64_t TokenLifetimeMilliseconds = 24 * 60 * 60 * 1000;

// The log-in code inserts into this table without naming columns, so their order here is part of
// the contract.
const Schema legacyTokensSchema("legacy_tokens", {R"(
    CREATE TABLE IF NOT EXISTS legacy_tokens (
        hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, created_at BIGINT NOT NULL))"});

std::map<std::string, LegacyEndpoint*, std::less<>>& Endpoints() {
    // Created at the first call, so endpoints defined as globals in other source files can
    // register in whatever order those files are initialized.
    static std::map<std::string, LegacyEndpoint*, std::less<>> endpoints;
    return endpoints;
}

std::string DecodeFormText(std::string_view text) {
    return Engine::UnescapeUrl(text);
}

/// The fields of "a=1&b=2" as an object of texts; a field given twice keeps its first value.
Json ParseForm(std::string_view form) {
    Json fields = Json::Object();
    for (const std::string& pair : Engine::Split(form, '&', Engine::SplitMode::SkipEmpty)) {
        // Pairs are cut before they are decoded, so an escaped "&" or "=" stays inside its field.
        // Only the first "=" divides: "a=b=c" gives "b=c", and a bare "a" gives an empty text.
        const size_t equals = pair.find('=');
        const std::string key = DecodeFormText(std::string_view(pair).substr(0, equals));
        if (!fields.Contains(key)) {
            fields[key] = equals == std::string::npos ? "" : DecodeFormText(std::string_view(pair).substr(equals + 1));
        }
    }
    return fields;
}

Reply Envelope(int status, const Json& data, std::string_view error) {
    // The "error" flag follows from the message alone, so a refusal needs a text that is not
    // empty.
    const Json body = Json::Object({{"data", data}, {"error", !error.empty()}, {"error_message", error}});
    return {.Status = status, .Body = body.ToString()};
}

}  // namespace

LegacyEndpoint::LegacyEndpoint(std::string_view path, Handler handler) : Run(handler) {
    // The first endpoint to claim a path keeps it, as emplace leaves an existing entry alone.
    Endpoints().emplace(path, this);
}

const LegacyEndpoint* LegacyEndpoint::Find(std::string_view path) {
    const auto found = Endpoints().find(path);
    return found == Endpoints().end() ? nullptr : found->second;
}

std::string RequireLegacyUser(const Call& call) {
    const std::string& token = call.RequireName("access_token");
    auto row = call.Store.Query("SELECT user_id, created_at FROM legacy_tokens WHERE hash = ?", Engine::Sha256(token));
    // The table holds hashes of tokens, hence the hashed lookup above. A token aged exactly 24
    // hours still passes.
    if (!row.Next() || call.Now - row.Integer(1) > TokenLifetimeMilliseconds) {
        throw Refusal(401, Reason::SessionExpired, "The access token is unknown or has expired");
    }
    return row.Text(0);
}

LegacyServer::LegacyServer(Storage& storage, const ServerOptions& options, std::function<std::int64_t()> clock)
    : _storage(storage), _options(options), _clock(std::move(clock)) {}

Reply LegacyServer::Answer(std::string_view path, std::string_view form) const {
    const LegacyEndpoint* endpoint = LegacyEndpoint::Find(path);
    if (!endpoint) {
        return Envelope(404, Json(), "No such endpoint");
    }
    const Json fields = ParseForm(form);
    if (fields["api_version"].AsString() != ApiVersion) {
        return Envelope(400, Json(), "This server speaks version 3 only");
    }
    try {
        // Optional because LegacyAnswer has no default constructor; the transaction's function
        // fills it in.
        std::optional<LegacyAnswer> answer;
        std::vector<std::string> woken;
        _storage.Transact([&](Transaction& store) {
            const Call call{.Store = store, .Options = _options, .Arguments = fields, .Now = _clock(), .Woken = woken};
            answer = endpoint->Run(call);
        });
        Reply reply = Envelope(answer->Status, answer->Data, answer->Error);
        // Compresses the finished envelope, including a refusal that the handler returned; one
        // that it threw is answered below as plain JSON.
        if (fields["format"].AsString() == "gzip") {
            reply.Body = Engine::Compress(reply.Body, Engine::CompressionFormat::Gzip);
        }
        return reply;
    } catch (const Refusal& refusal) {
        return Envelope(refusal.GetStatus(), Json(), refusal.what());
    }
}

}  // namespace Server
