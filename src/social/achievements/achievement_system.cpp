/*
 * Routes each achievement event to the entries configured for its kind, raises their counters and
 * fires progress and unlock signals. Construct must come first, as it builds the index by kind and
 * takes a copy of the saved counters. From then on counting works on that copy, and Increase hands
 * it back to the storage after each change. A reload of the save replaces the copy and announces
 * the reached targets again.
 */
#include "social/achievements/achievement_system.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "save/save_manager.h"
#include "save/save_signals.h"

namespace Game {

std::string AchievementSystem::SingleAchievementSettings::ToString() const {
    return Format("[{0}]{1} x {2}", Id, AchievementEventType, Count);
}

// These strings are the names under which the values stand in the settings data, so a renamed one
// no longer matches existing data.
void AchievementSystem::SingleAchievementSettings::Describe(Fields& fields) {
    fields("AchievementEventType", AchievementEventType);
    fields("CheckParam", CheckParam);
    fields("Count", Count);
    fields("Id", Id);
    fields("GoogleId", GoogleId);
    fields("GameCenterId", GameCenterId);
    fields("SteamId", SteamId);
    fields("Params", Params);
    fields("Reliable", Reliable);
}

void AchievementSystem::Settings::Describe(Fields& fields) {
    fields("Achievements", Achievements);
}

void AchievementSystem::Construct() {
    for (const SingleAchievementSettings& achievement : _settings->Achievements) {
        // The index holds pointers into the settings list. That list must not grow, shrink or be
        // reordered afterwards, or they would point at the wrong entry or at none.
        _byType[achievement.AchievementEventType].push_back(&achievement);
    }
    _saveData = _saveManager->GetActiveStorage().GetAchievementsData();
}

void AchievementSystem::Initialize() {
    _signalBus->Subscribe(this, &AchievementSystem::OnAchievementEvent);
    _signalBus->Subscribe(this, &AchievementSystem::OnSaveReload);
}

void AchievementSystem::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

std::pair<int, int> AchievementSystem::GetAchievementProgress(const std::string& id) const {
    const SingleAchievementSettings* achievement = Find(id);
    // Without such an entry the target is 1 and not 0, so a caller can divide by it and gets no
    // progress.
    return achievement ? std::pair(_saveData.GetCount(id), achievement->Count) : std::pair(0, 1);
}

std::vector<const AchievementSystem::SingleAchievementSettings*> AchievementSystem::GetAchievements(
    EAchievementEventType type) const {
    // Uses find because the method is const and a kind without entries should not be added to the
    // map. The caller gets its own list, but the entries it points to remain those of the
    // settings.
    const auto found = _byType.find(type);
    return found == _byType.end() ? std::vector<const SingleAchievementSettings*>() : found->second;
}

// Goes through the list in order, so the first of several entries with the same id is the one
// returned. Callers have to expect nullptr, since a save can hold ids that the settings do not.
const AchievementSystem::SingleAchievementSettings* AchievementSystem::Find(const std::string& id) const {
    for (const SingleAchievementSettings& achievement : _settings->Achievements) {
        if (achievement.Id == id) {
            return &achievement;
        }
    }
    return nullptr;
}

void AchievementSystem::OnAchievementEvent(const AchievementEventSignal& signal) {
    for (const SingleAchievementSettings* achievement : GetAchievements(signal.EventType)) {
        // The lists must match in length, order and text. For an entry with CheckParam and Params
        // {"12"}, an event with {"12"} counts and one with {"13"} does not; an entry without
        // CheckParam counts both. With CheckParam and empty Params only events without parameters
        // count.
        if (!achievement->CheckParam || achievement->Params == signal.Param) {
            Log::Trace(GameLogTag::Social, "Event type achievement increase: " + achievement->Id);
            Increase(*achievement, signal.Count);
        }
    }
}

void AchievementSystem::Increase(const SingleAchievementSettings& achievement, int count) {
    // Taken before the counter is raised, because the unlock test below needs the value from both
    // sides of the change.
    const int before = _saveData.GetCount(achievement.Id);
    _saveData.Increase(achievement.Id, count);
    // Written into the save without a write of its own: the next one that is asked for carries it.
    _saveManager->GetActiveStorage().SetAchievementsData(_saveData);
    const int after = before + count;
    _signalBus->Fire(AchievementProgressSignal{.Count = after,
                                               .MaxCount = achievement.Count,
                                               .AchievementId = achievement.Id,
                                               .SocialId = achievement.GoogleId,
                                               .Reliable = achievement.Reliable});
    // True only for the step that crosses the target. With a target of 10, going from 8 by 3 to 11
    // unlocks, and going on from 11 to 12 does not. Progress is still fired for every step, also
    // beyond the target.
    if (before < achievement.Count && after >= achievement.Count) {
        Log::Trace(GameLogTag::Social, "Achievements: Unlocked: " + achievement.Id + " " + achievement.GoogleId);
        _signalBus->Fire(AchievementUnlockedSignal{achievement.Id});
    }
}

// The loaded counters may have passed targets without any event in this run, so each reached one
// is announced whether or not it was before. Handlers of both signals must therefore cope with
// repeats.
void AchievementSystem::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    _saveData = _saveManager->GetActiveStorage().GetAchievementsData();
    Log::Trace(GameLogTag::Social, "Achievements: Sync achievements after save reload");
    for (size_t index = 0; index < _saveData.AchievementIds.size(); ++index) {
        const std::string& id = _saveData.AchievementIds[index];
        const SingleAchievementSettings* achievement = Find(id);
        const int count = _saveData.GetCount(id);
        // Ids without an entry in the settings are skipped, as they have no target. A counter of 7
        // with a target of 10 stays silent here, while 12 announces both progress and unlock.
        if (!achievement || count < achievement->Count) {
            continue;
        }
        Log::Trace(GameLogTag::Social, "Achievements: Unlocked: " + id);
        _signalBus->Fire(AchievementProgressSignal{.Count = count,
                                                   .MaxCount = achievement->Count,
                                                   .AchievementId = id,
                                                   .SocialId = achievement->GoogleId,
                                                   .Reliable = achievement->Reliable});
        _signalBus->Fire(AchievementUnlockedSignal{id});
    }
}

}  // namespace Game
