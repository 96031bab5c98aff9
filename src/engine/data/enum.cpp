#include "engine/data/enum.h"

#include <algorithm>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Engine {

EnumTable::EnumTable(const int64_t* values, std::string_view names) {
    for (; !names.empty(); ++values) {
        const size_t end = names.find(',');
        if (!Find(*values)) {
            _entries.insert(std::ranges::upper_bound(_entries, *values, {}, &Entry::Value),
                            {*values, names.substr(0, end)});
        }
        names.remove_prefix(end + 1);
    }
}

const EnumTable::Entry* EnumTable::Find(int64_t value) const {
    const auto entry = std::ranges::lower_bound(_entries, value, {}, &Entry::Value);
    return entry != _entries.end() && entry->Value == value ? &*entry : nullptr;
}

std::string EnumTable::NameOf(int64_t value) const {
    const Entry* entry = Find(value);
    return entry ? std::string(entry->Name) : std::to_string(value);
}

std::optional<int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    if (const std::optional<int64_t> number = ParseInt64(text)) {
        return number;
    }
    int64_t value = 0;
    for (const std::string& part : Split(text, ',')) {
        const std::string name = Trim(part);
        auto entry = std::ranges::find(_entries, name, &Entry::Name);
        if (entry == _entries.end() && ignoreCase) {
            entry =
                std::ranges::find_if(_entries, [&](const Entry& each) { return EqualsIgnoreCase(each.Name, name); });
        }
        if (entry == _entries.end()) {
            return std::nullopt;
        }
        value |= entry->Value;
    }
    return value;
}

}  // namespace Engine
