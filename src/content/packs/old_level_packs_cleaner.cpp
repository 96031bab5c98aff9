/*
 * Works out whether cached bundle versions may be dropped, and drops those whose version string
 * matches none of the shipped hashes. ShouldClear only answers and removes nothing, and Clear does
 * not ask it, so the caller has to check first. Clear reads the hash table once and hands each
 * version of each labelled bundle to ClearVersion, which keeps it with a trace or removes it from
 * BundleCache.
 */
#include "content/packs/old_level_packs_cleaner.h"

#include <algorithm>
#include <array>

#include "core/logging/log.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "meta/events/i_event.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

/// Named in the keep trace. They are kept only when their hash ships, like any other bundle.
constexpr std::array<std::string_view, 5> ProtectedBundles{"levelpack1_assets_all", "levelpack1_scenes_all",
                                                           "defaultlocalgroup", "levelpack_prefab1_assets_all",
                                                           "common_assets_all"};

// A storage that throws while listing its events counts as having none, so the failure does not
// hold back a clearing. Null entries are passed over, and an active CollectItemOnLevel event does
// not count.
bool HasActiveEventWithLevels(const ISaveStorage& storage) {
    std::vector<std::shared_ptr<IEvent>> events;
    try {
        events = storage.GetRunningEvents();
    } catch (const std::exception&) {
        return false;
    }
    return std::ranges::any_of(events, [](const std::shared_ptr<IEvent>& event) {
        return event && event->GetEventState() == EEventState::Active &&
               event->GetEventType() != EEventType::CollectItemOnLevel;
    });
}

}  // namespace

bool OldLevelPacksCleaner::ShouldClear(const ISaveStorage* storage, EPackType packType) {
    // Without a save the level counts as Current and no event as active, so the pack type alone
    // decides: null with Simple gives true, null with Strike5 gives false.
    const ELevelType levelType = storage ? storage->GetTypeLevel() : ELevelType::Current;
    const bool isChallenge = levelType == ELevelType::Random;
    const bool isStrike = levelType == ELevelType::Strike5;
    const bool isHalloween = levelType == ELevelType::Halloween;
    // An active event with levels of its own still needs its packs.
    const bool activeEvents = storage && HasActiveEventWithLevels(*storage);
    Log::Trace(GameLogTag::LevelPack,
               Format("Try clear old packs: isChallenge: {0}, ", isChallenge) +
                   Format("isStrike: {0}, isHalloween: {1}, have activeEvents: {2}, packType: {3}", isStrike,
                          isHalloween, activeEvents, packType));
    return !isChallenge && !isStrike && !isHalloween && !activeEvents && packType == EPackType::Simple;
}

void OldLevelPacksCleaner::Clear() {
    Log::Trace(GameLogTag::LevelPack, "START OLD PACKS CLEAR");
    const std::vector<std::string> bundles = BundleCache::GetLabels();
    // Read before the first removal, so a table that throws leaves the cache as it was.
    const std::optional<Json> hashes = ReadShippedHashes();
    for (const std::string& bundle : bundles) {
        if (bundle.empty()) {
            continue;
        }
        for (const std::string& version : BundleCache::GetVersions(bundle)) {
            ClearVersion(bundle, version, hashes);
        }
    }
}

std::optional<Json> OldLevelPacksCleaner::ReadShippedHashes() {
    const std::string text = ReadFile(Bundles::GetShippedFolder() / HashesFileName);
    // An empty text and a JSON null both end as nullopt, which makes ClearVersion keep everything.
    // An empty object is different: it is a valid table that matches no version, so every version
    // is removed. An array throws.
    if (text.empty()) {
        return std::nullopt;
    }
    Json hashes = Json::Parse(text);
    if (hashes.IsNull()) {
        return std::nullopt;
    }
    if (!hashes.IsObject()) {
        throw JsonError(Format("{0} is not an object", HashesFileName));
    }
    return hashes;
}

void OldLevelPacksCleaner::ClearVersion(const std::string& bundle, const std::string& version,
                                        const std::optional<Json>& hashes) {
    if (!hashes) {
        Log::Trace(GameLogTag::LevelPack, "HASHES = NULL");
        return;
    }
    const std::vector<JsonMember>& members = hashes->Members();
    // The match is on the hash alone, under any key. With a table of {"a": "h1"}, version "h1" of
    // bundle "b" is kept and "h2" of bundle "a" is removed.
    const auto isShipped = [&version](const JsonMember& member) { return member.Value.ToText() == version; };
    // Dereferenced only after a member has matched, when it cannot be the end iterator.
    const auto first = std::ranges::find_if(members, isShipped);
    bool isKept = false;
    for (const JsonMember& member : members) {
        if (isShipped(member)) {
            Log::TraceFormat(GameLogTag::LevelPack, "SKIP cache bundle name: {0} ver: {1}, condition: 1 {2}, 2 {3}",
                             first->Key, version, true, IsProtected(member.Key));
            isKept = true;
        }
    }
    if (!isKept) {
        Log::TraceFormat(GameLogTag::LevelPack, "CLEAR cache bundle name: {0} ver: {1}", bundle, version);
        BundleCache::Remove(bundle, version);
    }
}

bool OldLevelPacksCleaner::IsProtected(std::string_view bundle) {
    return std::ranges::find(ProtectedBundles, bundle) != ProtectedBundles.end();
}

}  // namespace Game
