/*
 * Raises stored counters and logs a damaged key once per container, however often it is read.
 */
#include "save/storage/save_container.h"

#include "core/logging/log.h"

namespace Game {

void SaveContainer::Increase(std::string_view key) {
    const SaveKey<int> counter{key};
    // Adding in 64 bits avoids the undefined overflow of int: 2147483647 becomes -2147483648 in
    // the cast.
    Write(counter, static_cast<int>(Read(counter) + std::int64_t{1}));
}

void SaveContainer::ReportDamage(std::string_view key, const std::exception& error) const {
    if (_reportedKeys.emplace(key).second) {
        Log::TraceErrorFormat(GameLogTag::Save, "The saved value of [{0}] is damaged: {1}", key, error.what());
    }
}

}  // namespace Game
