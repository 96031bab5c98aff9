#pragma once

#include <string>

#include "core/utils/wrapper_exception.h"

namespace Tvn {

/// Shortcuts on any map.
class DictionaryExtensions {
public:
    /// A present entry is handed to `update` and stays the same object; otherwise `create()` is added.
    template <class Map, class Key, class Create, class Update>
    static void AddOrUpdate(Map& map, const Key& key, Create&& create, Update&& update) {
        if (const auto found = map.find(key); found != map.end()) {
            update(found->second);
        } else {
            map.emplace(key, create());
        }
    }

    /// The present value, or the factory's, which is added first.
    template <class Map, class Key, class Factory>
    static typename Map::mapped_type& GetOrCreate(Map& map, const Key& key, Factory&& factory) {
        if (const auto found = map.find(key); found != map.end()) {
            return found->second;
        }
        if constexpr (requires { static_cast<bool>(factory); }) {
            if (!factory) {
                throw InvalidArgumentException::Null("factory");
            }
        }
        return map.emplace(key, factory()).first->second;
    }

    template <class Map, class Key>
    static typename Map::mapped_type GetOrDefault(const Map& map, const Key& key) {
        return GetOrElse(map, key, typename Map::mapped_type{});
    }

    template <class Map, class Key>
    static typename Map::mapped_type GetOrElse(const Map& map, const Key& key, typename Map::mapped_type fallback) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : fallback;
    }

    template <class Map, class Key>
    static std::string GetOrEmpty(const Map& map, const Key& key) {
        return GetOrDefault(map, key);
    }

    /// Adds to a count, starting from 0 for a key that is not there.
    template <class Map, class Key>
    static void Increment(Map& map, const Key& key, typename Map::mapped_type count) {
        map[key] += count;
    }
};

}  // namespace Tvn
