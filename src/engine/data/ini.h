#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"

namespace Engine {

/// The keys of one section of an `IniFile`. Their case does not count.
class IniSection {
public:
    bool Contains(std::string_view key) const;
    /// Trimmed and without enclosing quotes; empty when the key is missing.
    std::string GetText(std::string_view key) const;
    /// These give nothing when the key is missing or its value is something else.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;

private:
    friend class IniFile;

    std::string GetRaw(std::string_view key) const;

    OrderedMap<std::string, std::string> _values;
};

/// "key = value" lines under "[section]" lines.
///
///     const IniFile file = IniFile::Parse("[goal]\ncount = 3");
///     const int count = file["goal"].GetInt("count").value_or(1);
///
/// A line that begins with ";" is a comment; later in a line it is part of the value. Lines of any other form,
/// and lines before the first section, are skipped. Of two lines with one key the later holds.
class IniFile {
public:
    static IniFile Parse(std::string_view text);

    bool Contains(std::string_view section) const;
    /// An empty section when there is none of that name, in any case.
    const IniSection& operator[](std::string_view section) const;

private:
    OrderedMap<std::string, IniSection> _sections;
};

}  // namespace Engine
