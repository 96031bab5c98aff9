#pragma once

#include <algorithm>
#include <vector>

#include "map/paths/path.h"

namespace Game {

class StateController;

/// Objects with the length of the way to each, gathered to be told apart by distance.
struct ObjectsByWay {
    struct Entry {
        StateController* Object;
        float Length;
    };
    std::vector<Entry> Entries;

    /// Keeps the object when its way is open.
    void AddWhenOpen(StateController* object, const PathPtr& path) {
        if (path != nullptr && path->PathStatus == Path::EPathStatus::Ok) {
            Entries.push_back({object, path->Length()});
        }
    }

    /// The shortest way first; objects of equal ways keep the order they were added in.
    std::vector<StateController*> NearestFirst() {
        std::ranges::stable_sort(Entries, {}, &Entry::Length);
        std::vector<StateController*> objects;
        for (const Entry& entry : Entries) {
            objects.push_back(entry.Object);
        }
        return objects;
    }
};

}  // namespace Game
