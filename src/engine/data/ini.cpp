/*
 * Reads INI text into sections of raw strings, which the getters convert on request. Names are put
 * in lower case both when stored and when looked up, and the two must stay in step.
 */
#include "engine/data/ini.h"

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/data/utf8.h"

namespace Engine {

bool IniSection::Contains(std::string_view key) const {
    return _values.Contains(ToLower(key));
}

std::string IniSection::GetText(std::string_view key) const {
    const std::string value = GetRaw(key);
    // The length check keeps a single quote mark from counting as both ends.
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? Trim(value.substr(1, value.size() - 2)) : value;
}

std::optional<int> IniSection::GetInt(std::string_view key) const {
    return ParseInt(GetRaw(key));
}

std::optional<float> IniSection::GetFloat(std::string_view key) const {
    return ParseFloat(GetRaw(key));
}

std::optional<bool> IniSection::GetBool(std::string_view key) const {
    return ParseBool(GetRaw(key));
}

std::string IniSection::GetRaw(std::string_view key) const {
    return _values.ValueOr(ToLower(key));
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    IniSection* section = nullptr;
    for (const std::string& untrimmed : SplitAny(Utf8::WithoutByteOrderMark(text), "\r\n")) {
        const std::string line = Trim(untrimmed);
        const size_t bracket = line.find(']');
        const size_t equals = line.find('=');
        if (line.starts_with('[') && bracket != std::string::npos) {
            // A repeated header continues its section. Sections are added only here, where the
            // pointer is renewed, so it cannot go stale as the map grows.
            section = &file._sections[ToLower(Trim(line.substr(1, bracket - 1)))];
        } else if (section && !line.starts_with(';') && equals != std::string::npos && equals > 0) {
            // The first equals sign divides the line: "a = b = c" gives "a" the value "b = c".
            section->_values.Set(ToLower(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
        }
    }
    return file;
}

bool IniFile::Contains(std::string_view section) const {
    return _sections.Contains(ToLower(section));
}

const IniSection& IniFile::operator[](std::string_view section) const {
    // Static, so the returned reference outlives the call.
    static const IniSection empty;
    const IniSection* found = _sections.Find(ToLower(section));
    return found ? *found : empty;
}

}  // namespace Engine
