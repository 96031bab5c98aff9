/*
 * Gives an operation its checked arguments and fresh secrets. NewId is cut from NewSecret, so both
 * follow the seed when one is set. The seeded counter lives in the store, so a transaction that is
 * undone gives its draws back.
 */
#include "server/backend/call.h"

#include <random>

#include <fmt/format.h>

#include "engine/data/guid.h"
#include "engine/data/hash.h"
#include "server/backend/operation.h"

namespace Server {

namespace {

constexpr size_t MaxNameBytes = 256;

/// Counts the values drawn from a seed, so that a later run with the same seed goes on where this one stopped.
const Schema drawsSchema("seeded_draws",
                         {"CREATE TABLE IF NOT EXISTS seeded_draws (id BIGINT PRIMARY KEY, count BIGINT NOT NULL)"});

}  // namespace

const std::string& Call::RequireName(std::string_view key) const {
    const std::string& name = Arguments[key].AsString();
    if (name.empty() || name.size() > MaxNameBytes) {
        throw BadArgument(key);
    }
    return name;
}

std::int64_t Call::RequireInteger(std::string_view key) const {
    if (!Arguments[key].IsInteger()) {
        throw BadArgument(key);
    }
    return Arguments[key].AsInt64();
}

const Json& Call::RequireObject(std::string_view key) const {
    if (!Arguments[key].IsObject()) {
        throw BadArgument(key);
    }
    return Arguments[key];
}

// The first 32 of the secret's 64 hexadecimal digits make the id's 16 bytes. Each id uses up one
// draw of the seeded counter.
std::string Call::NewId() const {
    return Engine::Guid::TryParse(NewSecret().substr(0, 32)).value().ToString();
}

std::string Call::NewSecret() const {
    if (Options.Seed) {
        // One statement both creates and raises the counter. With the seed 7 the first draw hashes
        // "7:1" and the next "7:2".
        auto draw = Store.Query(
            "INSERT INTO seeded_draws VALUES (1, 1) ON CONFLICT (id) DO UPDATE SET count = seeded_draws.count + 1 "
            "RETURNING count");
        draw.Next();
        return Engine::Sha256(fmt::format("{}:{}", *Options.Seed, draw.Integer(0)));
    }
    std::random_device system;
    std::string digits;
    while (digits.size() < 64) {
        // Zero-padding makes every 32-bit value eight digits, so eight rounds give exactly 64.
        digits += fmt::format("{:08x}", system());
    }
    return digits;
}

Refusal BadArgument(std::string_view key) {
    return {400, Reason::BadRequest, fmt::format("The argument '{}' is missing or invalid", key)};
}

}  // namespace Server
