/*
 * Each kind adds itself to one shared list as it is constructed and registers a loader for its
 * type. Loading reads with typed strictness, while the check reads the same JSON strictly and then
 * runs the content checks on the record.
 */
#include "engine/assets/record_asset.h"

#include <fnmatch.h>

#include "engine/assets/content_check.h"

namespace Engine {
namespace {

// The list is created on first use, so kinds that are constants in different source files can add
// themselves whatever the order of initialization.
std::vector<const RecordAssetKind*>& GetRecordAssetKinds() {
    static std::vector<const RecordAssetKind*> kinds;
    return kinds;
}

}  // namespace

RecordAssetKind::RecordAssetKind(TypeId type, const char* keyPattern, Reader read)
    : Type(type), _keyPattern(keyPattern), _read(read) {
    GetRecordAssetKinds().push_back(this);
    RegisterAssetType(type, [read](const AssetData& data) { return read(data.ReadJson(), Strictness::Typed); });
}

const std::vector<const RecordAssetKind*>& RecordAssetKind::GetAll() {
    return GetRecordAssetKinds();
}

bool RecordAssetKind::Covers(const std::string& key) const {
    return fnmatch(_keyPattern, key.c_str(), 0) == 0;
}

void RecordAssetKind::Check(const Json& json) const {
    ContentChecks::Run(Type, _read(json, Strictness::Strict).get());
}

}  // namespace Engine
