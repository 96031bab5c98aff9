#pragma once

#include "core/prelude.h"
#include "interactables/framework/providers/path_settings_provider.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/map_object_settings.h"

namespace Engine {
class Renderer;
}

namespace Game {

class AudioManager;
class FXPlayer;
class TeleporterPart;

/// A mouth of a teleporter map object, as one of its states: it only marks a worker going in (`Enter`) and coming out
/// (`Exit`) with its effect and sound.
class TeleportState final : public Component, public IState, public IPathSettingsProvider, public IBounds {
public:
    Game::FXSettings FXSettings;
    Game::AudioSettings AudioSettings;
    Game::PathSettings PathSettings;

    void Describe(Fields& fields) override;

    void Init() override {}
    void Enter() override;
    void Tick() override {}
    void Exit() override;
    void PauseTick() override {}
    Engine::SceneObject* GetSceneObject() const override { return &Object(); }
    Engine::Vector3 GetPosition() const override;
    const StateCapabilities& GetCapabilities() const override { return _capabilities; }

    const Game::PathSettings& GetPathSettings() const override { return PathSettings; }
    /// Its picture's.
    Engine::Rect GetBounds() const override;

    TeleporterPart* GetTeleportPart() const { return _teleporterPart; }
    void SetTeleportPart(TeleporterPart* part) { _teleporterPart = part; }

protected:
    void Construct() override;

private:
    InjectOptional<FXPlayer> _fxPlayer;
    Inject<AudioManager> _audioManager;
    Engine::Renderer* _renderer = nullptr;
    TeleporterPart* _teleporterPart = nullptr;
    StateCapabilities _capabilities;
};

}  // namespace Game
