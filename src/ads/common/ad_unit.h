#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/graphics/sprite.h"

namespace Torvane {

/// A picture creative, or an end card. An empty end card has no sprite.
struct StaticAdUnit {
    Engine::Asset<Engine::Sprite> Sprite;
};

/// A video creative: a path or URL to play, or a video resource of the build. One of them is set; the resource wins
/// when both are.
struct VideoAdUnit {
    std::string VideoUrl;
    /// The resource's path among the build's resources; empty for none.
    std::string VideoClip;

    bool HasVideo() const { return !VideoUrl.empty() || !VideoClip.empty(); }
};

/// The advertised app, as the window's popup presents it.
struct AppMetadata {
    std::string AppTitle;
    std::string AppDescription;
    Engine::Asset<Engine::Sprite> AppIcon;
};

/// What one show puts in the full-screen ad window. Built by the window's owner; read by the window.
struct AdUnit {
    std::optional<StaticAdUnit> StaticAd;
    std::optional<VideoAdUnit> VideoAd;
    std::optional<StaticAdUnit> EndCard;
    Torvane::AppMetadata AppMetadata;

    /// "Video" with a video creative, else "Image" with a static one, else empty.
    std::string CreativeType() const {
        if (VideoAd) {
            return "Video";
        }
        return StaticAd ? "Image" : "";
    }
};

}  // namespace Torvane
