#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that is walked in the order in which its keys were added. Keys need only `==`.
///
///     OrderedMap<std::string, int> stock{{"Wood", 3}};
///     stock["Food"] += 2;
///     if (const int* wood = stock.Find("Wood")) { ... }
///     for (const auto& [name, count] : stock) { ... }
///
/// It is a vector inside: right for up to a few hundred keys, and adding or removing one moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    bool Contains(const Key& key) const { return IndexOf(key) < size(); }
    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        const size_t index = IndexOf(key);
        return index < size() ? &_entries[index].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    /// Throws `std::out_of_range` when the key is missing.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : throw std::out_of_range("The key is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    std::vector<Key> Keys() const { return Column(&value_type::first); }
    std::vector<Value> Values() const { return Column(&value_type::second); }

    /// Adds a missing key with the default value.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }
    /// A key that is already there keeps its place.
    Value& Set(const Key& key, Value value) {
        Value* old = Find(key);
        return old ? *old = std::move(value) : _entries.emplace_back(key, std::move(value)).second;
    }
    /// Changes nothing, and returns false, when the key is already there.
    bool TryAdd(const Key& key, Value value) {
        const bool isNew = !Contains(key);
        if (isNew) {
            _entries.emplace_back(key, std::move(value));
        }
        return isNew;
    }
    bool Remove(const Key& key) {
        const size_t index = IndexOf(key);
        if (index == size()) {
            return false;
        }
        _entries.erase(begin() + index);
        return true;
    }
    template <class Predicate>
    size_t RemoveIf(Predicate predicate) {
        return std::erase_if(_entries, predicate);
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    void reserve(size_t count) { _entries.reserve(count); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const Key& key) const {
        size_t index = 0;
        while (index < size() && !(_entries[index].first == key)) {
            ++index;
        }
        return index;
    }

    template <class T>
    std::vector<T> Column(T value_type::* member) const {
        std::vector<T> column;
        for (const value_type& entry : _entries) {
            column.push_back(entry.*member);
        }
        return column;
    }

    std::vector<value_type> _entries;
};

}  // namespace Engine
