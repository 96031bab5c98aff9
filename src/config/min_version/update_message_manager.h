#pragma once

#include "core/prelude.h"

namespace Game {

class ISaveManager;
class WindowManager;
struct GameVersion;

/// Shows, once, a note to the players of some versions and levels: at most one note a start, and a note that a player
/// is not at the levels for is used up without being shown.
class UpdateMessageManager final : public Service, public IInitializable {
public:
    struct VersionMessage {
        std::string Mask;  ///< The beginning of the versions that it is for: "2.14." takes every 2.14 build.
        std::string MessageLocKey;
        int MinLevel = 0;
        int MaxLevel = 0;  ///< Included.

        void Describe(Fields& fields);
    };

    struct Settings {
        std::vector<VersionMessage> Messages;

        void Describe(Fields& fields);
    };

    void Initialize() override;

private:
    void Show(const VersionMessage& message) const;

    Inject<Settings> _settings;
    Inject<GameVersion> _gameVersion;
    Inject<ISaveManager> _saveManager;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
