#pragma once

#include <optional>
#include <string>

#include "engine/data/format.h"

namespace Game {

/// Up to three values that arrive one by one, for work that waits until all of them are there.
///
///     ArgumentTuple<UserDescription, TeamDescription> _player;
///     _player.Item1 = user;
///     if (_player.IsFull()) { ... }
template <class T1, class T2 = void, class T3 = void>
struct ArgumentTuple {
    ArgumentTuple() = default;
    ArgumentTuple(T1 item1, T2 item2, T3 item3)
        : Item1(std::move(item1)), Item2(std::move(item2)), Item3(std::move(item3)) {}

    bool IsFull() const { return Item1 && Item2 && Item3; }
    /// "{0} {1} {2}".
    std::string ToString() const { return Format("{0} {1} {2}", Item1, Item2, Item3); }

    std::optional<T1> Item1;
    std::optional<T2> Item2;
    std::optional<T3> Item3;
};

template <class T1, class T2>
struct ArgumentTuple<T1, T2, void> {
    ArgumentTuple() = default;
    ArgumentTuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    bool IsFull() const { return Item1 && Item2; }
    std::string ToString() const { return Format("{0} {1}", Item1, Item2); }

    std::optional<T1> Item1;
    std::optional<T2> Item2;
};

template <class T1>
struct ArgumentTuple<T1, void, void> {
    ArgumentTuple() = default;
    explicit ArgumentTuple(T1 item1) : Item1(std::move(item1)) {}

    bool IsFull() const { return Item1.has_value(); }
    std::string ToString() const { return Format("{0}", Item1); }

    std::optional<T1> Item1;
};

}  // namespace Game
