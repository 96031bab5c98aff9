#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an enumeration, taken from its plain declaration. Nothing has to be listed twice.
///
///     enum class Tool { None, Axe = 10, Saw };
///
///     EnumName(Tool::Axe);         // "Axe"; `Format` and `Fields` use the names too
///     ParseEnum<Tool>("Saw");      // Tool::Saw
///     for (Tool tool : EnumValues<Tool>()) { ... }
///
/// Values from -1 to 1023 and single bits are found by themselves. Name any others in `FarEnumValues`.
namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { E{0}; };

/// After the enumeration: `template <> inline constexpr std::array Engine::FarEnumValues<Code>{Code::Timeout};`
template <class E>
inline constexpr std::array<E, 0> FarEnumValues{};

/// An enumeration's names and values without its type, in the order of the values.
class EnumTable {
public:
    struct Entry {
        int64_t Value = 0;
        std::string_view Name;
    };

    /// `names` has a comma after each of them.
    EnumTable(const int64_t* values, std::string_view names);

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(int64_t value) const;
    /// The number, for a value without a name.
    std::string NameOf(int64_t value) const;
    /// Reads a name, a number, or flags such as "Left, Top".
    std::optional<int64_t> Parse(std::string_view text, bool ignoreCase) const;

private:
    std::vector<Entry> _entries;
};

namespace Detail {

/// What the compiler calls each of some values. It spells one without a name as a cast, "(Tool)3".
template <auto... Values>
consteval std::string_view SpellValues() {
    return {__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 1};
}

template <size_t Count, size_t Size>
struct EnumNames {
    int64_t Values[Count + 1]{};
    char Text[Size + 1]{};
    size_t ValueCount = 0;
    size_t TextSize = 0;
};

template <auto... Values>
consteval auto FindNames() {
    constexpr int64_t values[] = {static_cast<int64_t>(Values)...};
    constexpr std::string_view spelled = SpellValues<Values...>();
    EnumNames<sizeof...(Values), spelled.size()> names;
    const char* const last = spelled.data() + spelled.rfind('>');
    const char* end = spelled.data();
    for (const int64_t value : values) {
        end = __builtin_strchr(end + 1, ',');
        end = end ? end : last;
        const char* start = end;
        while (start[-1] != ')' && start[-1] != ':' && start[-1] != ' ' && start[-1] != '<') {
            --start;
        }
        if (*start > '9') {
            names.Values[names.ValueCount++] = value;
            while (start != end) {
                names.Text[names.TextSize++] = *start++;
            }
            names.Text[names.TextSize++] = ',';
        }
    }
    return names;
}

/// Only the names that were found reach the program.
template <class E, int... Near, int... Bit, size_t... Far>
consteval auto CompactNames(std::integer_sequence<int, Near...>, std::integer_sequence<int, Bit...>,
                            std::index_sequence<Far...>) {
    constexpr auto found = FindNames<E(-1), E(Near)..., E(int64_t{1024} << Bit)..., FarEnumValues<E>[Far]...>();
    EnumNames<found.ValueCount, found.TextSize> names;
    __builtin_memcpy(names.Values, found.Values, found.ValueCount * sizeof(int64_t));
    __builtin_memcpy(names.Text, found.Text, found.TextSize);
    return names;
}

template <class E>
inline constexpr auto NamesOf =
    CompactNames<E>(std::make_integer_sequence<int, sizeof(E) == 1 ? 256 : 1024>(),
                    std::make_integer_sequence<int, 22>(), std::make_index_sequence<FarEnumValues<E>.size()>());

}  // namespace Detail

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(Detail::NamesOf<E>.Values, Detail::NamesOf<E>.Text);
    return table;
}

/// The number, for a value without a name.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

/// Also reads a number, whether it has a name or not, and flags such as "Left, Top".
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int64_t> value = EnumTableOf<E>().Parse(text, ignoreCase);
    return value && static_cast<int64_t>(static_cast<E>(*value)) == *value ? std::optional(static_cast<E>(*value))
                                                                           : std::nullopt;
}

/// In rising order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) {
        values.push_back(static_cast<E>(entry.Value));
    }
    return values;
}

/// Whether every bit of `flag` is set in `flags`.
template <NamedEnum E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int64_t>(flags) & static_cast<int64_t>(flag)) == static_cast<int64_t>(flag);
}

}  // namespace Engine
