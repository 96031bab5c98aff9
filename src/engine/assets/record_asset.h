#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset_type.h"
#include "engine/data/fields.h"

namespace Engine {

/// The part of `RecordAsset` that does not depend on its type.
class RecordAssetKind {
public:
    using Reader = std::shared_ptr<const void> (*)(const Json&, Strictness);

    static const std::vector<const RecordAssetKind*>& GetAll();

    bool Covers(const std::string& key) const;
    /// Reads strictly and runs the type's `ContentCheck`s.
    void Check(const Json& json) const;

    const TypeId Type;

protected:
    RecordAssetKind(TypeId type, const char* keyPattern, Reader read);

private:
    const char* _keyPattern;
    Reader _read;
};

/// Makes data files into assets of a record type, and has the bake check them. One constant in the record's source
/// file:
///
///     const RecordAsset<ShopSettings> shopSettingsAsset("settings/shop*");
///
///     const Asset<ShopSettings> settings("settings/shop");
///
/// A record that only an importer makes needs no pattern.
template <class T>
class RecordAsset final : public RecordAssetKind {
public:
    explicit RecordAsset(const char* keyPattern = "") : RecordAssetKind(TypeOf<T>(), keyPattern, &Read) {}

private:
    static std::shared_ptr<const void> Read(const Json& json, Strictness strictness) {
        auto record = std::make_shared<T>();
        ReadJson(*record, json, strictness);
        return record;
    }
};

}  // namespace Engine
