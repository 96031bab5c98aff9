#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/type_id.h"

namespace Engine {

class FieldContext;
class Json;
template <class T>
struct FieldCodec;

/// The part of `Asset` that does not depend on its type.
class AssetReference {
public:
    /// Holds one loaded asset for everyone who refers to it.
    using Slot = std::shared_ptr<const void>;

    /// Empty for no asset, and for one that was made at run time.
    const std::string& GetKey() const { return _key; }
    /// Whether it refers to anything. Asking loads nothing.
    explicit operator bool() const { return !_key.empty() || _slot; }

    /// The same key, or the same thing made at run time.
    bool IsSameAs(const AssetReference& other) const {
        return _key == other._key && (!_key.empty() || _slot == other._slot);
    }

protected:
    AssetReference() = default;
    explicit AssetReference(std::string_view key) : _key(key) {}
    explicit AssetReference(Slot made) : _slot(made ? std::make_shared<Slot>(std::move(made)) : nullptr) {}

    const void* Find(TypeId type) const { return _slot && *_slot ? _slot->get() : Load(type); }
    const void* Require(TypeId type) const;

private:
    const void* Load(TypeId type) const;

    std::string _key;
    mutable std::shared_ptr<Slot> _slot;
};

/// Refers to an asset by its key. It may be empty, is cheap to copy, and needs only a forward declaration of `T`.
///
///     Asset<Sprite> Icon;                       // a field: `fields("Icon", Icon)` reads `Icon: ui/coin`
///     const Asset<Sprite> coin("ui/coin");      // in code
///     Draw(*coin);                              // loaded on first use
///
/// The asset stays in memory for as long as a reference that has used it does, and at least until the next
/// `Assets::ReleaseUnused`.
template <class T>
class Asset : public AssetReference {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::string_view key) : AssetReference(key) {}
    /// Wraps something that was made at run time.
    explicit Asset(std::shared_ptr<const T> made) : AssetReference(Slot(std::move(made))) {}

    /// Null when empty. Throws `AssetError` when the asset does not exist or is not on the device.
    const T* Get() const { return static_cast<const T*>(Find(TypeOf<T>())); }
    /// These also throw when it is empty.
    const T* operator->() const { return static_cast<const T*>(Require(TypeOf<T>())); }
    const T& operator*() const { return *operator->(); }

    bool operator==(const Asset& other) const { return IsSameAs(other); }
};

/// The part of an `Asset`'s codec that does not depend on its type.
struct AssetCodec {
    /// A strict context refuses a key that the catalog does not list.
    static std::string ReadKey(TypeId type, const Json& json, FieldContext& context);
    static Json Write(const AssetReference& asset, FieldContext& context);
};

template <class T>
struct FieldCodec<Asset<T>> : AssetCodec {
    static void Read(Asset<T>& asset, const Json& json, FieldContext& context) {
        asset = Asset<T>(ReadKey(TypeOf<T>(), json, context));
    }
};

}  // namespace Engine
