#pragma once

#include "engine/math/vector.h"

namespace Game {

class AudioManager;
class FXPlayer;
struct AudioSettings;
struct FXSettings;

/// The flash and the sound of a worker going into a teleporter's mouth, and of one coming out. The flash plays through
/// the level's effect player; a scope without one only sounds.
namespace TeleportEffects {

void PlayStart(const FXSettings& effects, const AudioSettings& sounds, Engine::Vector3 position, FXPlayer* player,
               AudioManager& audio);
void PlayFinish(const FXSettings& effects, const AudioSettings& sounds, Engine::Vector3 position, FXPlayer* player,
                AudioManager& audio);

}  // namespace TeleportEffects

}  // namespace Game
