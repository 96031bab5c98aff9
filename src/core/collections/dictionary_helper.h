#pragma once

#include "core/utils/dictionary_extensions.h"

namespace Game {

class DictionaryHelper {
public:
    /// Adds to a count, starting from 0 for a key that is not there: analytics counts items per kind so.
    template <class Map, class Key>
    static void IncreaseKey(Map& dictionary, const Key& key, int value) {
        Tvn::DictionaryExtensions::Increment(dictionary, key, value);
    }
};

}  // namespace Game
