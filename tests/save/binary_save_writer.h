/*
 * Builds binary save streams by joining strings from the inside out: small helpers give the bytes
 * of values, and Record, Array and Container wrap them. Objects are numbered from the shared
 * LastId, so all parts of one stream must come from the same writer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

/// Writes just enough MS-NRBF to make a save of the oldest layout. Each operation gives the bytes of one record.
class BinarySaveWriter {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    // Copies the value's bytes as they lie in memory. The format wants little-endian numbers, so
    // this relies on a little-endian machine.
    template <class T>
    static std::string Raw(T value) {
        return {reinterpret_cast<const char*>(&value), sizeof(T)};
    }

    static std::string Int(std::int32_t value) { return "\x08\x08" + Raw(value); }
    static std::string Bool(bool value) { return "\x08\x01" + Raw(value); }
    static std::string Double(double value) { return "\x08\x06" + Raw(value); }
    static std::string Reference(std::int32_t id) { return "\x09" + Raw(id); }
    static std::string Decimal(const std::string& text) { return "\x08\x05" + Name(text); }

    std::string Text(const std::string& text) { return "\x06" + Raw(++LastId) + Name(text); }

    std::string Record(const std::string& className, const Members& members) {
        std::string bytes = "\x05" + Raw(++LastId) + Name(className) + Count(members);
        std::string values;
        for (const auto& [name, value] : members) {
            bytes += Name(name);
            values += value;
        }
        // The layout puts all names first, then a type byte for each member, then the library id 2
        // that Container declares, and the values last in the order of the names.
        return bytes + std::string(members.size(), '\x02') + Raw(2) + values;
    }

    std::string Array(const std::string& itemClass, const std::vector<std::string>& items) {
        // The zero is added as a char; as a string literal it would end at once and add nothing.
        std::string bytes = "\x07" + Raw(++LastId) + '\0' + Raw(1) + Count(items) + "\x03" + Name(itemClass);
        for (const std::string& item : items) {
            bytes += item;
        }
        return bytes;
    }

    /// The whole stream of a container with this table.
    std::string Container(const Members& table, const std::string& className = "PreferencesSaveStorage") {
        std::vector<std::string> keys;
        std::vector<std::string> values;
        // Keys and values go into two parallel arrays and belong together by index.
        for (const auto& [key, value] : table) {
            keys.push_back(Text(key));
            values.push_back(value);
        }
        const std::string data = Record("System.Collections.Hashtable", {{"Keys", Array("System.Object", keys)},
                                                                         {"Values", Array("System.Object", values)}});
        const std::string root = Record("Game.Managers.SaveManager." + className, {{"FileSaveStorage+Data", data}});
        // The header names the root object by its id. Record has just numbered the root, so LastId
        // is that id only if the header is put together after it.
        return '\0' + Raw(LastId) + Raw(-1) + Raw(1) + Raw(0) + "\x0C" + Raw(2) + Name("Game") + root + "\x0B";
    }

    std::int32_t LastId = 0;

private:
    // The length takes a single byte, which the format allows for up to 127 bytes of text.
    static std::string Name(const std::string& text) { return static_cast<char>(text.size()) + text; }
    static std::string Count(const auto& items) { return Raw(static_cast<std::int32_t>(items.size())); }
};

}  // namespace Testing
