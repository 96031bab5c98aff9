/*
 * Fills the build settings in layers, each overriding the one before: the defaults in the struct,
 * the operator's JSON file, then environment variables. Describe names the fields for the JSON
 * reader, while Load fixes the order of the layers.
 */
#include "tools/bundle_upload/build_manager_settings.h"

#include <cstdlib>

#include "engine/data/fields.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace Game {
namespace {

// An empty variable counts as unset, so the environment can replace a setting but not blank it.
void TakeVariable(std::string& setting, const char* name) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
        setting = value;
    }
}

}  // namespace

// These names are the keys of the operator's file, so renaming one breaks existing files.
void BuildManagerSettings::Describe(Engine::Fields& fields) {
    fields("IncludeAllLevelPack", _includeAllLevelPack);
    fields("LengthPack", LengthPack);
    fields("Strike5LengthPack", Strike5LengthPack);
    fields("NameBuild", NameBuild);
    fields("RebuildingLevelPack", RebuildingLevelPack);
    fields("RebuildingLPInCloud", RebuildingLPInCloud);
    fields("S3AccessKey", S3AccessKey);
    fields("S3SecretKey", S3SecretKey);
    fields("S3BucketName", S3BucketName);
    fields("S3Region", S3Region);
    fields("GcdnS3AccessKey", GcdnS3AccessKey);
    fields("GcdnS3SecretKey", GcdnS3SecretKey);
    fields("GcdnS3BucketName", GcdnS3BucketName);
    fields("GcdnS3Region", GcdnS3Region);
    fields("TargetPlatform", TargetPlatform);
    fields("UploadToS3", UploadToS3);
    fields("UploadToS3InCloud", UploadToS3InCloud);
    fields("ConfigVersion", ConfigVersion);
}

BuildManagerSettings BuildManagerSettings::Load(const std::filesystem::path& operatorFile) {
    BuildManagerSettings settings;
    // An empty path means no file, which is no error.
    if (!operatorFile.empty()) {
        Engine::ReadJson(settings, Engine::Json::Parse(Engine::ReadFile(operatorFile)));
    }
    // Must follow the file, or the file would win over the environment. Only the stores' keys,
    // buckets and regions have variables; UploadToS3 and ConfigVersion, for example, do not.
    TakeVariable(settings.S3AccessKey, "BRASSVALE_S3_ACCESS_KEY");
    TakeVariable(settings.S3SecretKey, "BRASSVALE_S3_SECRET_KEY");
    TakeVariable(settings.S3BucketName, "BRASSVALE_S3_BUCKET");
    TakeVariable(settings.S3Region, "BRASSVALE_S3_REGION");
    TakeVariable(settings.GcdnS3AccessKey, "BRASSVALE_GCDN_S3_ACCESS_KEY");
    TakeVariable(settings.GcdnS3SecretKey, "BRASSVALE_GCDN_S3_SECRET_KEY");
    TakeVariable(settings.GcdnS3BucketName, "BRASSVALE_GCDN_S3_BUCKET");
    TakeVariable(settings.GcdnS3Region, "BRASSVALE_GCDN_S3_REGION");
    return settings;
}

}  // namespace Game
