/*
 * Plays the effect and the sound of a worker passing a mouth, for both kinds of teleporter. The
 * two halves are independent: an effect that can't be shown never holds back its sound.
 */
#include "interactables/kinds/teleports/teleport_effects.h"

#include "engine/assets/templates/template.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "fx/sound/audio_manager.h"
#include "level/vocabulary/map_object_settings.h"

namespace Game {

namespace {

/// In front of the mouth.
constexpr Engine::Vector3 Forward{0, 0, -2};
constexpr float EffectLife = 0.5f;

// Does nothing when the effect is not set or there is no player. The offset pulls the effect along
// z: a mouth at (3, 4, 0) flashes at (3, 4, -2).
void PlayEffect(const Asset<Template>& effect, Engine::Vector3 position, FXPlayer* player) {
    if (effect && player != nullptr) {
        player->Play(effect, std::make_shared<VectorPositionProvider>(position + Forward), EffectLife);
    }
}

}  // namespace

// The start is shifted by the position from the settings; the finish plays at the mouth itself.
void TeleportEffects::PlayStart(const FXSettings& effects, const AudioSettings& sounds, Engine::Vector3 position,
                                FXPlayer* player, AudioManager& audio) {
    PlayEffect(effects.OnStarted, position + effects.Position, player);
    audio.Play(sounds.Interaction);
}

void TeleportEffects::PlayFinish(const FXSettings& effects, const AudioSettings& sounds, Engine::Vector3 position,
                                 FXPlayer* player, AudioManager& audio) {
    PlayEffect(effects.OnFinished, position, player);
    audio.Play(sounds.Finish);
}

}  // namespace Game
