#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class Fields;
}

namespace Game {

/// What the build pipeline reads about a build of the game and its content. The bundle stores' credentials are the
/// operator's: they come from the operator's settings file or the environment, never from the repository.
struct BuildManagerSettings {
    enum class Platform { Android, IOS, Editor, Windows, UniversalWindowsPlatform, OSX };

    bool IncludeAllLevelPack() const { return _includeAllLevelPack; }

    /// Levels per ordinary level pack, and per strike-five event pack.
    int LengthPack = 30;
    int Strike5LengthPack = 5;
    std::string NameBuild = "f2p";
    bool RebuildingLevelPack = true;
    bool RebuildingLPInCloud = true;

    /// The store that receives the bundles.
    std::string S3AccessKey;
    std::string S3SecretKey;
    std::string S3BucketName = "brassvale-bundles";
    std::string S3Region = "eu-central-1";
    /// The same for the store of the second content network.
    std::string GcdnS3AccessKey;
    std::string GcdnS3SecretKey;
    std::string GcdnS3BucketName;
    std::string GcdnS3Region;

    Platform TargetPlatform = Platform::Android;
    bool UploadToS3 = false;
    bool UploadToS3InCloud = true;
    std::string ConfigVersion = "0.0.1";

    void Describe(Engine::Fields& fields);

    /// The shipped values, then the operator's file when there is one, then the environment's variables
    /// (`BRASSVALE_S3_ACCESS_KEY`, `BRASSVALE_S3_SECRET_KEY`, `BRASSVALE_S3_BUCKET`, `BRASSVALE_S3_REGION` and the same
    /// with `BRASSVALE_GCDN_S3_`). Throws when the file cannot be read.
    static BuildManagerSettings Load(const std::filesystem::path& operatorFile);

private:
    bool _includeAllLevelPack = true;
};

}  // namespace Game
