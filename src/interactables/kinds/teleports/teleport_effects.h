#pragma once

#include "engine/math/vector.h"

namespace Game {

class AudioManager;
struct AudioSettings;
struct FXSettings;

/// The flash and the sound of a worker going into a teleporter's mouth, and of one coming out.
namespace TeleportEffects {

void PlayStart(const FXSettings& effects, const AudioSettings& sounds, Engine::Vector3 position, AudioManager& audio);
void PlayFinish(const FXSettings& effects, const AudioSettings& sounds, Engine::Vector3 position, AudioManager& audio);

}  // namespace TeleportEffects

}  // namespace Game
