/*
 * Turns the operator's JSON files into the answers of the live-ops calls. Each public method goes
 * through Read, which parses the file anew and gives an empty object when it is missing or
 * malformed. The methods keep nothing between calls: what runs follows from the time passed in,
 * segments from the level, and test variants from a hash of the profile id and the test's name.
 */
#include "server/services/liveops/live_ops_data.h"

#include <iostream>

#include "engine/data/date_time.h"
#include "engine/data/hash.h"

namespace Server {

namespace {

using Engine::DateTime;
using Engine::Json;

constexpr std::string_view Folder = "liveops/";
constexpr size_t DrawDigits = 8;

/// A missing or unreadable date never comes, so an entry with a bad start never runs.
std::int64_t ReadTime(const Json& entry, std::string_view key, std::int64_t missing) {
    // An absent key takes the caller's default: 0 for a start, so the entry has already begun, and
    // INT64_MAX for an end, so it stays open.
    if (!entry.Contains(key)) {
        return missing;
    }
    const std::optional<DateTime> date = DateTime::TryParse(entry[key].AsString());
    return date ? date->ToUnixMilliseconds() : INT64_MAX;
}

/// A number in [0, 1) drawn from the text, the same on every server.
double Draw(std::string_view text) {
    // Eight hex digits hold 32 bits, so the quotient stays below 1; "80000000" gives 0.5.
    const std::string digits = Engine::Sha256(text).substr(0, DrawDigits);
    return static_cast<double>(std::stoull(digits, nullptr, 16)) / static_cast<double>(1ULL << (4 * DrawDigits));
}

}  // namespace

Json LiveOpsData::Read(std::string_view file) const {
    const std::string path = std::string(Folder).append(file);
    // A missing file reads as "{}" and is empty without a log line; only malformed content reaches
    // the message below.
    const std::optional<Json> parsed = Json::TryParse(_content.Read(path).value_or("{}"));
    if (!parsed || !parsed->IsObject()) {
        std::cerr << "The live-ops file " << path << " is not a JSON object and counts as empty\n";
        return Json::Object();
    }
    return *parsed;
}

Json LiveOpsData::ReadDocuments() const {
    Json documents = Read("game.json");
    const Json ads = Read("ads.json");
    // A kind found in both files ends up with the list from "ads.json", which is assigned last.
    for (const auto& [kind, list] : ads.Members()) {
        documents[kind] = list;
    }
    return documents;
}

Json LiveOpsData::ListActive(std::string_view file, std::string_view member, std::int64_t now) const {
    Json active = Json::Array();
    const Json entries = Read(file);
    for (const Json& entry : entries[member].Items()) {
        // The start is included and the end is not, so of two entries that meet at one moment only
        // the later runs then.
        if (ReadTime(entry, "start", 0) <= now && now < ReadTime(entry, "end", INT64_MAX)) {
            active.Add(entry);
        }
    }
    return active;
}

Json LiveOpsData::ListSegments(int level) const {
    Json segments = Json::Array();
    const Json configured = Read("segments.json");
    for (const Json& segment : configured["Segments"].Items()) {
        // Both bounds belong to the segment, and a missing one leaves that side open.
        const int lowest = segment.Contains("minLevel") ? segment["minLevel"].AsInt() : 0;
        const int highest = segment.Contains("maxLevel") ? segment["maxLevel"].AsInt() : INT32_MAX;
        segments.Add(Json::Object({{"id", segment["id"].AsString()},
                                   {"name", segment["name"].AsString()},
                                   {"isIn", lowest <= level && level <= highest}}));
    }
    return segments;
}

Json LiveOpsData::AssignTests(std::string_view profileId) const {
    Json tests = Json::Array();
    const Json configured = Read("ab_tests.json");
    for (const Json& test : configured["Tests"].Items()) {
        const std::string& name = test["name"].AsString();
        double total = 0;
        for (const Json& variant : test["variants"].Items()) {
            // A negative weight counts as 0 here and in the loop below; the two must agree, or the
            // draw would not fit the total.
            total += std::max(0.0, variant["weight"].AsDouble());
        }
        if (name.empty() || total <= 0) {
            continue;
        }
        // Weights 1 and 3 with a draw of 0.5 give 2; the first variant leaves 1, the second -2, so
        // the second is chosen. A variant of weight 0 cannot turn the rest negative and is passed
        // over.
        double left = Draw(std::string(profileId) + "/" + name) * total;
        for (const Json& variant : test["variants"].Items()) {
            left -= std::max(0.0, variant["weight"].AsDouble());
            if (left < 0) {
                // An operator may name the variant that has done best so far.
                tests.Add(Json::Object({{"name", name},
                                        {"variant", variant["name"].AsString()},
                                        {"best_variant", test["best_variant"].AsString()}}));
                break;
            }
        }
    }
    return tests;
}

}  // namespace Server
