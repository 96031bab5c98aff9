#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "fx/ambience/ambient_settings.h"

namespace Game {

class IAudioLoader;
enum class ELevelType;

/// One ambience as it stands for the level being played: valid when its list names the level and it belongs to the
/// level's sequence, and then loading its clip from the start.
class AmbientClip final : public Service {
public:
    static constexpr char ClipFolder[] = "Ambients/";

    AmbientClip(Ambient ambient, int level, ELevelType levelType);

    /// Whether a level list such as "1-5, 7" names `level`. Blanks do not count; a range runs from its first bound
    /// to its last, both included. Throws `std::invalid_argument` for a piece that is empty or not a number.
    static bool ContainsLevel(std::string_view levels, int level);

    bool IsValid() const { return _isValid; }
    bool IsLoaded() const { return static_cast<bool>(_clip); }
    const Asset<AudioClip>& GetClip() const { return _clip; }
    const Ambient& GetAmbient() const { return _ambient; }

private:
    void Construct() override;

    Ambient _ambient;
    bool _isValid = false;
    Asset<AudioClip> _clip;

    Inject<IAudioLoader> _audioLoader;
};

}  // namespace Game
