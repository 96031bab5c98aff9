#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"
#include "fx/music/music_manager.h"
#include "fx/sound/playable_audio.h"

namespace Game {

namespace {

constexpr int MusicPatienceSeconds = 120;
/// The word for no music heard at all.
constexpr std::string_view Silent = "silent";

/// The track that can be heard: playing, not faded out, on a group that is switched on. Empty for none.
std::string HeardTrack() {
    DiContainer* project = Scenes::GetProjectContainer();
    MusicManager* music = project ? project->TryResolve<MusicManager>() : nullptr;
    PlayableAudio* track = music ? music->GetTrack().Get() : nullptr;
    if (!track || !track->IsPlaying() || track->GetAudioSource().GetVolume() <= 0 ||
        Audio::GetDecibels(AudioGroup::Music) <= Audio::Silence) {
        return "";
    }
    return track->GetAudioClip()->GetName();
}

/// `music music/menu` waits until that track is heard; `music silent` until no music is.
Routine WaitForMusic(ScriptLine line) {
    line.ExpectCount(1);
    const std::string wanted = line.Word(0) == Silent ? "" : std::string(line.Word(0));
    const double deadline = Time::Unscaled() + MusicPatienceSeconds;
    while (HeardTrack() != wanted) {
        if (Time::Unscaled() >= deadline) {
            const std::string heard = HeardTrack();
            throw ScriptError(Format("still {0} after {1} s", heard.empty() ? Silent : heard, MusicPatienceSeconds));
        }
        co_await EndOfFrame{};
    }
}

const ScriptCommand musicCommand("music", "TRACK | silent", &WaitForMusic);

}  // namespace

}  // namespace Game
