#include "engine/async/waits.h"
#include "engine/audio/sound_source.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"

namespace Game {

namespace {

// A sound is due within moments of what causes it.
constexpr int SoundPatienceSeconds = 10;

bool IsSounding(const ScriptLine& line) {
    for (const SoundSource* source : Scenes::FindComponents<SoundSource>()) {
        for (size_t index = 0; index < line.Count(); ++index) {
            if (source->IsPlaying() && source->GetClip().GetKey() == line.Word(index)) {
                return true;
            }
        }
    }
    return false;
}

/// `sound Other/ButtonClick`: waits until that clip, or any of several, is heard from the sound player, the ambience
/// or any other source, so that a script can check what a step of the game sounds like.
Routine WaitForSound(ScriptLine line) {
    if (line.Count() == 0) {
        throw ScriptError("name the clip to wait for");
    }
    const double deadline = Time::Unscaled() + SoundPatienceSeconds;
    while (!IsSounding(line)) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("none of {0} was heard within {1} s", line.Rest(), SoundPatienceSeconds));
        }
        co_await EndOfFrame{};
    }
}

const ScriptCommand soundCommand("sound", "CLIP...", &WaitForSound);

}  // namespace

}  // namespace Game
