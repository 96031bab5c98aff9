#pragma once

#include <algorithm>

#include "config/version/groups.h"
#include "core/prelude.h"
#include "engine/data/fields.h"

namespace Game {

/// The entries that one level group states in place of the base's.
template <class Entry>
struct GroupDifference {
    GameLevelGroup Group = GameLevelGroup::A;
    std::vector<Entry> Entries;

    void Describe(Fields& fields) {
        fields("Group", Group);
        fields("Entries", Entries);
    }
};

/// Designer entries that every level group shares, with what each group states differently: an entry of a group
/// replaces the base's entry of the same kind, or adds one.
template <class Entry>
struct GroupedSettings {
    std::vector<Entry> Base;
    std::vector<GroupDifference<Entry>> Groups;

    std::vector<Entry> For(GameLevelGroup group) const {
        std::vector<Entry> entries = Base;
        for (const GroupDifference<Entry>& difference : Groups) {
            if (difference.Group == group) {
                for (const Entry& entry : difference.Entries) {
                    Override(entries, entry);
                }
            }
        }
        return entries;
    }

    void Describe(Fields& fields) {
        fields("Base", Base);
        fields("Groups", Groups);
    }

private:
    static void Override(std::vector<Entry>& entries, const Entry& entry) {
        const auto same = std::ranges::find_if(
            entries, [&entry](const Entry& other) { return other.PlayerSettings->Type == entry.PlayerSettings->Type; });
        if (same != entries.end()) {
            *same = entry;
        } else {
            entries.push_back(entry);
        }
    }
};

}  // namespace Game
