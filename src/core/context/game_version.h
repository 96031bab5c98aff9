#pragma once

#include "core/prelude.h"

namespace Game {

enum class GameVersionType { QA, Prod, Stage };

/// The version of this build.
struct GameVersion {
    std::string Version;  ///< Major, minor, hotfix and subminor: "2.14.0.5".
    GameVersionType VersionType = GameVersionType::Prod;

    /// Without its last part.
    std::string ShortVersion() const;
    /// Without its last two parts.
    std::string MajorVersion() const;
    /// The short text in a production build, the whole one otherwise.
    std::string TypedVersion() const;
    int VersionCode() const;

    void Describe(Fields& fields);
};

}  // namespace Game
