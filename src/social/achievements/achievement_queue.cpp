/*
 * A first-in, first-out list of reports that keeps the head untouched while it is being sent and
 * merges newer values into the records behind it.
 */
#include "social/achievements/achievement_queue.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

void AchievementQueueRecord::Describe(Engine::Fields& fields) {
    fields("AchievementId", AchievementId);
    fields("SocialId", SocialId);
    fields("AchievementValue", AchievementValue);
}

AchievementQueueRecord* AchievementQueue::FindWaiting(const std::string& achievementId) {
    // Nothing waits behind the head yet; this also keeps `begin() + 1` below from stepping past
    // the end of an empty list.
    if (Records.size() < 2) {
        return nullptr;
    }
    const auto found = std::find_if(Records.begin() + 1, Records.end(), [&](const AchievementQueueRecord& record) {
        return record.AchievementId == achievementId;
    });
    return found == Records.end() ? nullptr : &*found;
}

void AchievementQueue::Enqueue(const std::string& socialId, const std::string& achievementId, float value) {
    if (AchievementQueueRecord* waiting = FindWaiting(achievementId)) {
        // With A at 20 as the head, a report of 40 is appended and a later 60 overwrites that 40,
        // leaving 20 and 60.
        waiting->AchievementValue = value;
        return;
    }
    Records.push_back({.AchievementId = achievementId, .SocialId = socialId, .AchievementValue = value});
}

void AchievementQueue::Enqueue(const AchievementQueueRecord& record) {
    if (AchievementQueueRecord* waiting = FindWaiting(record.AchievementId)) {
        *waiting = record;
        return;
    }
    Records.push_back(record);
}

bool AchievementQueue::Peek(AchievementQueueRecord& record) const {
    // The output is overwritten even when the queue is empty, so no stale record stays in it.
    record = Records.empty() ? AchievementQueueRecord() : Records.front();
    return !Records.empty();
}

bool AchievementQueue::Dequeue(AchievementQueueRecord& record) {
    // `Peek` copies the head out before it is erased.
    if (!Peek(record)) {
        return false;
    }
    Records.erase(Records.begin());
    return true;
}

void AchievementQueue::Describe(Engine::Fields& fields) {
    fields("Records", Records);
}

}  // namespace Game
