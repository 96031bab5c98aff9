#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/runtime/random.h"

namespace Game {

/// An element that makes an independent copy of itself, where a plain copy would share what it points to.
template <class T>
concept ICopyable = requires(const T& item) {
    { item.Copy() } -> std::convertible_to<T>;
};

namespace Detail {

template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;

}  // namespace Detail

/// Operations on lists that leave the given list alone and hand back a new one.
class ArrayExtensions {
public:
    template <std::ranges::input_range Sequence, class T>
    static bool Contains(const Sequence& sequence, const T& item) {
        return std::ranges::find(sequence, item) != std::ranges::end(sequence);
    }

    template <std::ranges::input_range Sequence, class Action>
    static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& item : sequence) {
            action(item);
        }
    }

    /// Runs the action on the whole sequence, when there is one, and hands the sequence on for chaining.
    template <class Sequence>
    static Sequence& Action(Sequence& sequence, const std::function<void(Sequence&)>& action) {
        if (action) {
            action(sequence);
        }
        return sequence;
    }

    template <class T, class Predicate>
    static std::vector<T> Where(const std::vector<T>& array, Predicate&& predicate) {
        std::vector<T> matches;
        std::ranges::copy_if(array, std::back_inserter(matches), predicate);
        return matches;
    }

    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, T element) {
        std::vector<T> longer = array;
        longer.push_back(std::move(element));
        return longer;
    }

    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, const std::vector<T>& elements) {
        std::vector<T> longer = array;
        longer.insert(longer.end(), elements.begin(), elements.end());
        return longer;
    }

    /// Copies made at once, each by `Copy()` where the element has it.
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& array) {
        std::vector<T> copies;
        copies.reserve(array.size());
        for (const T& item : array) {
            copies.push_back(CopyOf(item));
        }
        return copies;
    }

    /// Copies made afresh at every enumeration of a view.
    template <std::ranges::viewable_range Sequence>
        requires(!Detail::IsVector<std::remove_cvref_t<Sequence>>)
    static auto Copy(Sequence&& sequence) {
        return std::views::all(std::forward<Sequence>(sequence)) |
               std::views::transform([](const auto& item) { return CopyOf(item); });
    }

    /// In place, by the engine's chance.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int index = 0; index + 1 < count; ++index) {
            std::swap(list[index], list[Engine::Random::Range(index, count)]);
        }
    }

private:
    template <class T>
    static T CopyOf(const T& item) {
        if constexpr (ICopyable<T>) {
            return item.Copy();
        } else {
            return item;
        }
    }
};

}  // namespace Game
