#pragma once

#include <memory>
#include <vector>

#include "core/pools/custom_template_pool.h"
#include "core/prelude.h"
#include "fx/player/fx_playable.h"

namespace Game {

class IPositionProvider;

/// The level's player of particle effects that no effect family of their own owns. It takes an instance of the
/// template from that template's pool, starts it where the provider says, follows the provider every frame and takes
/// the instance back once its particles are gone or it has been stopped; at most one instance goes back a frame.
///
///     _finalFXList.push_back(_fxPlayer->Play(WinEffect, std::make_shared<VectorPositionProvider>(at), 8));
///
/// The answer is null while the developer has hidden the interface. Keep it as `Weak<FXPlayable>`: it empties when
/// the instance goes back to its pool and may be handed to another caller.
class FXPlayer final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    /// `parent` holds the instances; `templates` are warmed up when the level starts.
    FXPlayer(std::vector<Asset<Template>> templates, SceneObject* parent);

    /// A timeout of 0 or below means none; a timeout above 0 ends the emission after that many seconds.
    FXPlayable* Play(const Asset<Template>& effectTemplate, std::shared_ptr<IPositionProvider> target, float timeout);
    FXPlayable& Spawn(const Asset<Template>& effectTemplate, FXPlayable::Settings settings);
    /// Nothing happens for an instance whose object no longer exists.
    void Despawn(FXPlayable& playable);

    /// The developer switch that hides the interface: every live effect stops and goes back, and nothing plays until
    /// it is switched off. Switching it off restarts nothing.
    void OnDevHideUI(bool hide);

    /// The instances out of their pools, in the order they were played.
    const std::vector<FXPlayable*>& GetPlayables() const { return _playableList; }

    void Construct() override;
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    std::vector<Asset<Template>> _templates;
    SceneObject* _parent;
    std::unique_ptr<CustomTemplatePool<FXPlayable, FXPlayable::Settings>> _memoryPool;
    std::vector<FXPlayable*> _playableList;
    bool _devHideUI = false;

    Inject<DiContainer> _container;
};

}  // namespace Game
