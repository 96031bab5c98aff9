/*
 * Orders players by progress and writes one out as text.
 */
#include "backend/records/user_description.h"

#include "engine/data/format.h"

namespace Game {

namespace {

// Compares instead of subtracting, since a difference of two ints can overflow.
int Compare(int left, int right) {
    return left < right ? -1 : (left > right ? 1 : 0);
}

}  // namespace

int UserDescription::CompareTo(const UserDescription* other) const {
    if (!other) {
        return -1;
    }
    // Levels decide only between equal medals: 5 against 7 medals gives -1 whatever the levels,
    // while 5 against 5 with levels 30 and 20 gives 1.
    return medal_count == other->medal_count ? Compare(last_level, other->last_level)
                                             : Compare(medal_count, other->medal_count);
}

std::string UserDescription::ToString() const {
    return "UserId: " + id + ",\nName: " + name + ",\n" + Engine::Format("Level: {0},\n", last_level) +
           Engine::Format("Medals: {0},\n", medal_count) + Engine::Format("Helps: {0},\n", help_count) +
           Engine::Format("Last active: {0}", last_active_at);
}

}  // namespace Game
