/*
 * Lends effect instances from per-template pools and keeps those started by `Play` in a list.
 * `Tick` searches that list for a finished one to give back, while hiding the interface or
 * disposing empties it at once. `Construct` must run first, since it creates the pools that all of
 * this uses.
 */
#include "fx/player/fx_player.h"

#include <algorithm>

#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "fx/player/i_position_provider.h"

namespace Game {

FXPlayer::FXPlayer(std::vector<Asset<Template>> templates, SceneObject* parent)
    : _templates(std::move(templates)), _parent(parent) {}

void FXPlayer::Construct() {
    _memoryPool = std::make_unique<CustomTemplatePool<FXPlayable, FXPlayable::Settings>>(
        *_container, PoolSettings{.InitialSize = 2}, _parent);
}

void FXPlayer::Initialize() {
    for (const Asset<Template>& effectTemplate : _templates) {
        _memoryPool->WarmUp(*effectTemplate);
    }
}

FXPlayable* FXPlayer::Play(const Asset<Template>& effectTemplate, std::shared_ptr<IPositionProvider> target,
                           float timeout) {
    if (_devHideUI) {
        return nullptr;
    }
    FXPlayable::Settings settings{
        .PositionProvider = std::move(target),
        .EffectTemplate = effectTemplate,
        .Timeout = timeout,
        .UseTimeout = timeout > 0,
    };
    FXPlayable& playable = Spawn(effectTemplate, std::move(settings));
    _playableList.push_back(&playable);
    playable.Play();
    return &playable;
}

// An instance taken here directly does not join the list, so `Tick` will not return it; its caller
// has to use `Despawn`.
FXPlayable& FXPlayer::Spawn(const Asset<Template>& effectTemplate, FXPlayable::Settings settings) {
    return _memoryPool->Spawn(effectTemplate, std::move(settings));
}

void FXPlayer::Despawn(FXPlayable& playable) {
    if (playable.IsDestroyed()) {
        return;
    }
    _memoryPool->Despawn(playable);
}

void FXPlayer::Tick() {
    const auto finished = std::ranges::find_if(
        _playableList, [](const FXPlayable* playable) { return playable->IsDestroyed() || !playable->IsPlaying(); });
    if (finished == _playableList.end()) {
        return;
    }
    // Taken before the erase, which invalidates `finished`.
    FXPlayable& playable = **finished;
    _playableList.erase(finished);
    Despawn(playable);
}

void FXPlayer::OnDevHideUI(bool hide) {
    _devHideUI = hide;
    if (!hide) {
        return;
    }
    for (FXPlayable* playable : std::exchange(_playableList, {})) {
        if (!playable->IsDestroyed()) {
            playable->Stop();
        }
        Despawn(*playable);
    }
}

void FXPlayer::Dispose() {
    for (FXPlayable* playable : std::exchange(_playableList, {})) {
        Despawn(*playable);
    }
    _memoryPool->Clear();
}

}  // namespace Game
