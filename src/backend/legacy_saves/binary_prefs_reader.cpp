/*
 * Decodes the byte stream of an old save into a list of keys and a list of values. `ReadStream`
 * walks the records with one `ByteReader`, whose position moves with each read, so even unused
 * fields must be read, and in stream order. `ReadClass` finds out which array ids hold keys and
 * values, `ReadStringArray` collects the arrays, and the two are joined after the end record.
 * Damage throws `Malformed`, which `Read` turns into an empty result.
 */
#include "backend/legacy_saves/binary_prefs_reader.h"

#include <cstdint>
#include <map>
#include <stdexcept>

namespace Game {

namespace {

/// The record kinds that such a stream may hold.
enum class RecordKind : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    StringArray = 17,
};

constexpr std::uint8_t StringArrayMember = 6;
// Only the end of the name is compared, so a namespace in front of it does not matter.
constexpr std::string_view ClassNameEnd = "SerializablePlayerPrefs";
/// More than any save holds; a longer count is damage, not data.
constexpr std::int32_t MaxCount = 1 << 20;

class Malformed : public std::runtime_error {
public:
    Malformed() : std::runtime_error("Not a record of the saved game") {}
};

// A cursor over bytes that it does not own; they must outlive it.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t Byte() {
        if (_rest.empty()) {
            throw Malformed();
        }
        const auto value = static_cast<std::uint8_t>(_rest.front());
        _rest.remove_prefix(1);
        return value;
    }

    std::int32_t Int() {
        // The lowest byte comes first: 02 01 00 00 gives 2 + 256 = 258. The parts are joined
        // unsigned, so that a high top byte is not shifted into a sign bit.
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= static_cast<std::uint32_t>(Byte()) << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    /// A count that is sane to act on.
    std::int32_t Count() {
        // Checked before use because callers resize by this number: a damaged one could ask for
        // gigabytes.
        const std::int32_t count = Int();
        if (count < 0 || count > MaxCount) {
            throw Malformed();
        }
        return count;
    }

    /// A length of up to five bytes of seven bits each, then that many bytes of UTF-8.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = Byte();
            // The fifth byte has shift 28, so a sixth is refused, which also keeps the shift below
            // the 32 bits of the length.
            if (shift > 28) {
                throw Malformed();
            }
            // The low seven bits are data and the top bit says that more follow: AC 02 gives 44 +
            // (2 << 7) = 300.
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        // `substr` would silently cut a text that is too long, and `remove_prefix` past the end is
        // undefined.
        if (length > _rest.size()) {
            throw Malformed();
        }
        std::string text(_rest.substr(0, length));
        _rest.remove_prefix(length);
        return text;
    }

    // A byte without a named kind is still a valid value of the enum; the callers reject it in
    // their last branch.
    RecordKind Kind() { return static_cast<RecordKind>(Byte()); }

private:
    std::string_view _rest;
};

/// A member's value: the id of the array that it refers to, or nothing for a null.
std::optional<std::int32_t> ReadMemberReference(ByteReader& reader) {
    const RecordKind kind = reader.Kind();
    if (kind == RecordKind::Null) {
        return std::nullopt;
    }
    if (kind != RecordKind::Reference) {
        throw Malformed();
    }
    // Just the id is returned, as the array itself may come later in the stream.
    return reader.Int();
}

/// The class record, up to its members' values: which array ids hold the keys and the values.
std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>> ReadClass(ByteReader& reader) {
    reader.Int();  // The object's id.
    if (!reader.Text().ends_with(ClassNameEnd) || reader.Count() != 2) {
        throw Malformed();
    }
    const std::string first = reader.Text();
    const std::string second = reader.Text();
    if (reader.Byte() != StringArrayMember || reader.Byte() != StringArrayMember) {
        throw Malformed();
    }
    reader.Int();  // The library's id.
    // Both references are read in stream order before the names decide which is which; the result
    // has the keys first in either case.
    const std::optional<std::int32_t> firstId = ReadMemberReference(reader);
    const std::optional<std::int32_t> secondId = ReadMemberReference(reader);
    if (first == "Keys" && second == "Values") {
        return {firstId, secondId};
    }
    if (first == "Values" && second == "Keys") {
        return {secondId, firstId};
    }
    throw Malformed();
}

/// An array of texts, whose entries are texts, references to texts met before, or nulls, read as empty.
std::vector<std::string> ReadStringArray(ByteReader& reader, std::map<std::int32_t, std::string>& strings) {
    const std::int32_t length = reader.Count();
    std::vector<std::string> entries;
    // Counts entries, not records, because one null record can stand for many: a text, a run of
    // three nulls and a text fill a length of 5.
    while (static_cast<std::int32_t>(entries.size()) < length) {
        switch (reader.Kind()) {
            case RecordKind::String: {
                const std::int32_t id = reader.Int();
                // Kept under its id so that a later reference, in this array or a following one,
                // can repeat the text.
                entries.push_back(strings[id] = reader.Text());
                break;
            }
            case RecordKind::Reference: {
                const auto found = strings.find(reader.Int());
                // A reference to an id not met so far reads as an empty text and does not fail the
                // save.
                entries.push_back(found == strings.end() ? "" : found->second);
                break;
            }
            case RecordKind::Null:
                entries.emplace_back();
                break;
            case RecordKind::NullMultiple256:
                entries.resize(entries.size() + reader.Byte());
                break;
            case RecordKind::NullMultiple:
                entries.resize(entries.size() + reader.Count());
                break;
            default:
                throw Malformed();
        }
    }
    // A run of nulls may overshoot: with length 3, two texts and a run of two make 4 entries.
    if (static_cast<std::int32_t>(entries.size()) != length) {
        throw Malformed();
    }
    return entries;
}

SerializablePlayerPrefs ReadStream(ByteReader& reader) {
    if (reader.Kind() != RecordKind::Header) {
        throw Malformed();
    }
    // The header's four numbers are skipped without a check, to reach the first record.
    for (int field = 0; field < 4; ++field) {
        reader.Int();
    }
    std::optional<std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>>> members;
    std::map<std::int32_t, std::vector<std::string>> arrays;
    std::map<std::int32_t, std::string> strings;
    // A stream that stops before its end record fails in `Byte`; bytes after that record are not
    // looked at. A second class record fails too, as `members` is already set.
    for (RecordKind kind = reader.Kind(); kind != RecordKind::End; kind = reader.Kind()) {
        if (kind == RecordKind::Library) {
            reader.Int();
            reader.Text();
        } else if (kind == RecordKind::ClassWithMembersAndTypes && !members) {
            members = ReadClass(reader);
        } else if (kind == RecordKind::StringArray) {
            const std::int32_t id = reader.Int();
            arrays[id] = ReadStringArray(reader, strings);
        } else {
            throw Malformed();
        }
    }
    if (!members) {
        throw Malformed();
    }
    const auto arrayOf = [&](const std::optional<std::int32_t>& id) {
        // A null member, or an id whose array never came, gives an empty list, so the two lists
        // can differ in length.
        return id && arrays.contains(*id) ? arrays[*id] : std::vector<std::string>();
    };
    return {.Keys = arrayOf(members->first), .Values = arrayOf(members->second)};
}

}  // namespace

std::optional<SerializablePlayerPrefs> BinaryPrefsReader::Read(std::string_view bytes) {
    try {
        ByteReader reader(bytes);
        return ReadStream(reader);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace Game
