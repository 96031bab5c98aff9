#pragma once

namespace Game {

struct PathSettings;

/// Whether a level object's current state blocks its way point.
class IPathSettingsProvider {
public:
    virtual ~IPathSettingsProvider() = default;

    virtual const PathSettings& GetPathSettings() const = 0;
};

}  // namespace Game
