/*
 * Lazy views over another range: one passes over elements whose key came up before, the other
 * pairs each element with its position. The static helpers wrap the sequence with views::all, so a
 * named container is referenced, not copied, and must outlive the view. Each iterator carries its
 * own progress and compares itself with a default sentinel to find the end.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game {

/// The elements whose key was not seen before, made one at a time; the first of each key wins. Every enumeration
/// starts afresh. Keys need only equality.
template <std::ranges::view Base, class KeySelector>
class DistinctByView : public std::ranges::view_interface<DistinctByView<Base, KeySelector>> {
public:
    DistinctByView(Base base, KeySelector keySelector) : _base(std::move(base)), _keySelector(std::move(keySelector)) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Base>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        // Keeps a pointer to the view for its key selector, so the view must neither move nor die
        // during the pass.
        Iterator(const DistinctByView& view)
            : _current(std::ranges::begin(view._base)), _end(std::ranges::end(view._base)), _view(&view) {
            // Stops on the first element, whose key is always new, and records that key; an empty
            // base leaves the iterator at its end.
            SkipSeen();
        }

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            ++_current;
            SkipSeen();
            return *this;
        }
        // Returns nothing, as an input iterator may; handing back the old position would mean
        // copying every key seen.
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _current == _end; }

    private:
        using Key = std::decay_t<std::invoke_result_t<const KeySelector&, std::ranges::range_reference_t<Base>>>;

        // With keys A, B, A, C the third element is passed over and the fourth is kept. The search
        // is linear, which is why keys need only equality, and the cost grows with elements times
        // distinct keys.
        void SkipSeen() {
            for (; _current != _end; ++_current) {
                Key key = std::invoke(_view->_keySelector, *_current);
                if (std::ranges::find(_seen, key) == _seen.end()) {
                    _seen.push_back(std::move(key));
                    return;
                }
            }
        }

        std::ranges::iterator_t<Base> _current{};
        std::ranges::sentinel_t<Base> _end{};
        const DistinctByView* _view = nullptr;
        // Belongs to the iterator and not the view, so that two passes do not disturb each other.
        std::vector<Key> _seen;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Base _base;
    KeySelector _keySelector;
};

/// Each element with its place, from 0.
template <std::ranges::view Base>
class IndexedView : public std::ranges::view_interface<IndexedView<Base>> {
public:
    explicit IndexedView(Base base) : _base(std::move(base)) {}

    class Iterator {
    public:
        using value_type = std::pair<std::ranges::range_reference_t<Base>, size_t>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const Base& base) : _current(std::ranges::begin(base)), _end(std::ranges::end(base)) {}

        // The pair is built at each read, but its first half has the base's own reference type, so
        // over a container it refers to the element itself.
        value_type operator*() const { return {*_current, _index}; }
        Iterator& operator++() {
            ++_current;
            ++_index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _current == _end; }

    private:
        // Typed on the const base, because begin() is const and hands the base over as const.
        std::ranges::iterator_t<const Base> _current{};
        std::ranges::sentinel_t<const Base> _end{};
        size_t _index = 0;
    };

    Iterator begin() const { return Iterator(_base); }
    std::default_sentinel_t end() const { return {}; }

private:
    Base _base;
};

class LinqExtensions {
public:
    ///     for (const Reward& reward : LinqExtensions::DistinctBy(rewards, &Reward::Type)) { ... }
    template <std::ranges::viewable_range Sequence, class KeySelector>
    static auto DistinctBy(Sequence&& sequence, KeySelector keySelector) {
        return DistinctByView(std::views::all(std::forward<Sequence>(sequence)), std::move(keySelector));
    }

    ///     for (const auto& [tab, index] : LinqExtensions::Indexed(tabs)) { ... }
    template <std::ranges::viewable_range Sequence>
    static auto Indexed(Sequence&& sequence) {
        return IndexedView(std::views::all(std::forward<Sequence>(sequence)));
    }
};

}  // namespace Game
