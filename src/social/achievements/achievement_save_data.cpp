/*
 * Counts achievements in two parallel lists, with a map from id to position that is built on first
 * use and dropped whenever the fields are described.
 */
#include "social/achievements/achievement_save_data.h"

#include "engine/data/fields.h"

namespace Game {

int AchievementSaveData::GetCount(const std::string& id) const {
    const auto found = Indexes().find(id);
    return found == Indexes().end() ? 0 : AchievementCounts.at(found->second);
}

void AchievementSaveData::Increase(const std::string& id, int count) {
    const auto found = Indexes().find(id);
    if (found != Indexes().end()) {
        AchievementCounts.at(found->second) += count;
        return;
    }
    // The size is read before the id is appended, so it is the new id's position: 3 when three ids
    // exist.
    _indexes.emplace(id, AchievementIds.size());
    AchievementIds.push_back(id);
    AchievementCounts.push_back(count);
}

const std::map<std::string, size_t>& AchievementSaveData::Indexes() const {
    if (!_isIndexed) {
        // A save from elsewhere may have a shorter list of counts: such ids are left out rather than read past it.
        for (size_t index = 0; index < AchievementIds.size() && index < AchievementCounts.size(); ++index) {
            // `emplace` keeps an existing entry, so for a repeated id the first position counts.
            _indexes.emplace(AchievementIds[index], index);
        }
        _isIndexed = true;
    }
    return _indexes;
}

void AchievementSaveData::Describe(Engine::Fields& fields) {
    fields("AchievementIds", AchievementIds);
    fields("AchievementCounts", AchievementCounts);
    // Describing may have replaced the lists, so the positions are rebuilt at the next lookup.
    _isIndexed = false;
    _indexes.clear();
}

}  // namespace Game
