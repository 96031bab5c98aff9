/*
 * Collects tag numbers and names from the core table first and then from the project's table, if
 * there is one. The map answers lookups by number, while two parallel vectors keep the order in
 * which the numbers first appeared. Add must change all three together.
 */
#include "core/logging/log_tag_utility.h"

#include <algorithm>

#include "core/logging/log_tag.h"
#include "engine/base/console.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Tvn {

LogTagUtility::LogTagUtility(const Engine::EnumTable* projectTags) {
    Add(Engine::EnumTableOf<LogTag::Value>());
    if (projectTags != nullptr) {
        Add(*projectTags);
    }
}

const std::string& LogTagUtility::GetName(int tag) const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string none;
    const auto found = _namesByTag.find(tag);
    return found == _namesByTag.end() ? none : found->second;
}

void LogTagUtility::Add(const Engine::EnumTable& table) {
    for (const Engine::EnumTable::Entry& entry : table.Entries()) {
        const int tag = static_cast<int>(entry.Value);
        const std::string name(entry.Name);
        const auto earlier = _namesByTag.find(tag);
        if (earlier == _namesByTag.end()) {
            _namesByTag.emplace(tag, name);
            _values.push_back(tag);
            _names.push_back(name);
            continue;
        }
        // The logger is what is being built, so this goes straight to the console.
        Engine::Console::Error(
            Engine::Format("Duplicated log tags for {0}: '{1}' and '{2}'", tag, name, earlier->second));
        // Runs after the report, which still needs the earlier name. If a project calls 10 "Net",
        // the core's Web gives way in the map and at the same position in the names, so the number
        // is not listed twice.
        earlier->second = name;
        const auto index = std::ranges::find(_values, tag) - _values.begin();
        _names[static_cast<size_t>(index)] = name;
    }
}

}  // namespace Tvn
