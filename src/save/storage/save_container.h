#pragma once

#include <map>
#include <set>

#include "save/codecs/codec_group.h"
#include "save/storage/save_key.h"

namespace Game {

using SaveChangelog = std::map<std::string, std::optional<std::string>>;

/// Values of any type under keys, each kept as the text that `CodecGroup` gives it.
class SaveContainer {
public:
    virtual ~SaveContainer() = default;

    /// These two take the key as it is, while `Get` and `Set` turn each '.' in it into '_'.
    virtual bool Has(std::string_view key) const = 0;
    virtual void Remove(std::string_view key) = 0;

    /// The fallback stands in for an absent key and for a value of another type. Text that cannot be read throws.
    template <class T>
    T Get(std::string_view key, T fallback = {}, std::string_view graphType = {}) const {
        const StoredText* stored = Find(key, CodecGroup::KindOf<T>());
        if (!stored || !*stored) {
            return stored && CodecGroup::Forms::IsOptional<T> ? T() : fallback;
        }
        try {
            return CodecGroup::Decode<T>(**stored, graphType);
        } catch (const SaveTypeMismatch&) {
            return fallback;
        }
    }

    template <class T>
    void Set(std::string_view key, const T& value, std::string_view graphType = {}) {
        Store(key, CodecGroup::KindOf<T>(), CodecGroup::Encode(value, graphType));
    }

    /// Like `Get`, but a damaged value is logged and reads as absent, so that it cannot keep the game from starting.
    template <class T>
    T Read(const SaveKey<T>& key) const {
        return ReadNamed(key, key.Name, GetDefault(key));
    }

    template <class T>
    void Write(const SaveKey<T>& key, const std::type_identity_t<T>& value) {
        Set(Substitute(key.Name), value, key.GraphType);
    }

    /// The whole container, as it is stored and sent to the cloud.
    virtual std::string GetJson() const = 0;
    /// The keys whose text was replaced by another since the last flush, with their present text.
    virtual SaveChangelog GetChangelog() const = 0;
    virtual void FlushChangelog() = 0;

protected:
    /// Empty for a key that holds an absent value.
    using StoredText = std::optional<std::string>;

    virtual const StoredText* Find(std::string_view key, SaveValueKind kind) const = 0;
    virtual void Store(std::string_view key, SaveValueKind kind, StoredText text) = 0;
    /// What this layout has in place of a key's name or of a record's default.
    virtual std::string_view Substitute(std::string_view nameOrDefault) const { return nameOrDefault; }

    template <class T>
    T ReadOr(const SaveKey<T>& key, std::type_identity_t<T> fallback) const {
        return ReadNamed(key, key.Name, std::move(fallback));
    }

    template <class T, class Index>
    T ReadAt(const SaveKey<T>& key, const Index& index) const {
        return ReadNamed(key, key.NameAt(index), GetDefault(key));
    }

    template <class T, class Index>
    void WriteAt(const SaveKey<T>& key, const Index& index, const std::type_identity_t<T>& value) {
        Set(key.NameAt(index), value, key.GraphType);
    }

    template <class T>
    void WriteIfAbsent(const SaveKey<T>& key, const std::type_identity_t<T>& value) {
        if (!Has(key.Name)) {
            Write(key, value);
        }
    }

    void Increase(std::string_view key);

private:
    template <class T>
    T GetDefault(const SaveKey<T>& key) const {
        if constexpr (std::is_scalar_v<T>) {
            return key.Default;
        } else {
            return key.Default.empty() ? T() : CodecGroup::Decode<T>(Substitute(key.Default));
        }
    }

    template <class T>
    T ReadNamed(const SaveKey<T>& key, std::string_view name, T fallback) const {
        try {
            return Get<T>(Substitute(name), fallback, key.GraphType);
        } catch (const std::runtime_error& error) {
            ReportDamage(name, error);
            return fallback;
        }
    }

    void ReportDamage(std::string_view key, const std::exception& error) const;

    mutable std::set<std::string, std::less<>> _reportedKeys;
};

}  // namespace Game
