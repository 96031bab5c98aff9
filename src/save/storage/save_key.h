#pragma once

#include <type_traits>

#include "core/prelude.h"
#include "engine/data/format.h"

namespace Game {

/// A key of the save with its type, which may be only forward-declared.
template <class T>
struct SaveKey {
    using Value = T;

    /// For a family of keys, whose name is a pattern.
    template <class... Indexes>
    std::string NameAt(const Indexes&... indexes) const {
        return Format(Name, indexes...);
    }

    std::string_view Name;
    /// What an absent key reads as: a number, flag, enumeration or text itself, a record as its JSON.
    std::conditional_t<std::is_scalar_v<T>, T, std::string_view> Default{};
    /// For a value stored in the object-graph form: the type that the text names.
    std::string_view GraphType;
};

template <auto& Key>
using ValueOf = typename std::remove_cvref_t<decltype(Key)>::Value;

}  // namespace Game
