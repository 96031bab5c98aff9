#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Game {

/// The achievements' counters, as the save keeps them under "ach_data": two parallel lists, in the order in which
/// the ids first counted.
struct AchievementSaveData {
    std::vector<std::string> AchievementIds;
    std::vector<int> AchievementCounts;

    /// 0 for an id that never counted.
    int GetCount(const std::string& id) const;
    /// Adds to the id's counter, or gives a new id its first one.
    void Increase(const std::string& id, int count);

    void Describe(Engine::Fields& fields);

private:
    /// Where each id stands in the lists; built on first use.
    const std::map<std::string, size_t>& Indexes() const;

    mutable std::map<std::string, size_t> _indexes;
    mutable bool _isIndexed = false;
};

}  // namespace Game
