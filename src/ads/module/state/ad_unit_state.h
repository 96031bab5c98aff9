#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/graphics/sprite.h"

namespace Torvane {

/// One of the module's own ads, made ready for the ad window. Immutable once made.
class IAdUnitState {
public:
    virtual ~IAdUnitState() = default;

    /// The host's placement of the show.
    virtual const std::string& Placement() const = 0;
    /// The configuration's id of the ad.
    virtual const std::string& Id() const = 0;
    /// Opened on a click.
    virtual const std::string& Url() const = 0;
    /// "Video", "Image" or empty.
    virtual std::string Type() const = 0;
    /// A video carried by the build, by its resource path; empty for none.
    virtual const std::string& VideoClip() const = 0;
    /// A cached video file; empty for none.
    virtual const std::string& VideoUrl() const = 0;
    /// The `Version` of the configuration that the ad came from.
    virtual const std::string& Version() const = 0;
    virtual const Engine::Asset<Engine::Sprite>& AppIcon() const = 0;
    virtual const std::string& AppTitle() const = 0;
    virtual const std::string& AppDescription() const = 0;
};

/// The fields that both kinds share.
struct AdUnitStateFields {
    std::string Id;
    std::string Placement;
    std::string VideoClip;
    std::string VideoUrl;
    std::string Url;
    std::string Version;
    Engine::Asset<Engine::Sprite> AppIcon;
    std::string AppTitle;
    std::string AppDescription;
};

class AdUnitStateBase : public IAdUnitState {
public:
    explicit AdUnitStateBase(AdUnitStateFields fields) : _fields(std::move(fields)) {}

    const std::string& Placement() const override { return _fields.Placement; }
    const std::string& Id() const override { return _fields.Id; }
    const std::string& Url() const override { return _fields.Url; }
    const std::string& VideoClip() const override { return _fields.VideoClip; }
    const std::string& VideoUrl() const override { return _fields.VideoUrl; }
    const std::string& Version() const override { return _fields.Version; }
    const Engine::Asset<Engine::Sprite>& AppIcon() const override { return _fields.AppIcon; }
    const std::string& AppTitle() const override { return _fields.AppTitle; }
    const std::string& AppDescription() const override { return _fields.AppDescription; }

protected:
    bool HasVideo() const { return !_fields.VideoClip.empty() || !_fields.VideoUrl.empty(); }

private:
    AdUnitStateFields _fields;
};

/// A picture or a video; a video wins the type when it has both.
class InterstitialAdUnitState final : public AdUnitStateBase {
public:
    InterstitialAdUnitState(AdUnitStateFields fields, Engine::Asset<Engine::Sprite> sprite)
        : AdUnitStateBase(std::move(fields)), _sprite(std::move(sprite)) {}

    const Engine::Asset<Engine::Sprite>& Sprite() const { return _sprite; }
    std::string Type() const override {
        if (HasVideo()) {
            return "Video";
        }
        return _sprite ? "Image" : "";
    }

private:
    Engine::Asset<Engine::Sprite> _sprite;
};

class RewardedAdUnitState final : public AdUnitStateBase {
public:
    using AdUnitStateBase::AdUnitStateBase;

    std::string Type() const override { return "Video"; }
};

}  // namespace Torvane
