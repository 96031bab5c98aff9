#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Game {

/// One report waiting for the game service.
struct AchievementQueueRecord {
    std::string AchievementId;
    std::string SocialId;
    float AchievementValue = 0;  ///< Percent, 0 to 100.

    void Describe(Engine::Fields& fields);
};

/// The reports that must reach the game service, saved under "achievement_queue" and sent from the head. The head is
/// the record being sent, so a newer value for its achievement waits in a record of its own behind it.
struct AchievementQueue {
    std::vector<AchievementQueueRecord> Records;

    /// Updates the value of a waiting record of that achievement behind the head, or appends one.
    void Enqueue(const std::string& socialId, const std::string& achievementId, float value);
    /// Replaces a waiting record of that achievement behind the head, or appends it.
    void Enqueue(const AchievementQueueRecord& record);
    /// False, and an empty record, when the queue is empty.
    bool Peek(AchievementQueueRecord& record) const;
    bool Dequeue(AchievementQueueRecord& record);

    void Describe(Engine::Fields& fields);

private:
    /// A record of that achievement behind the head, or none.
    AchievementQueueRecord* FindWaiting(const std::string& achievementId);
};

}  // namespace Game
