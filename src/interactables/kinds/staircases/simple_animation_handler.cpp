/*
 * Plays a chain of clips on one of two figures and hides the idle object meanwhile. `Play()` picks
 * the figure by skin name and remembers it, so that `Stop()` can hide it again. The end of the
 * last clip only calls back; the figure stays shown until `Stop()` or `PrePlay()`. The lock flag
 * is merely stored, and playback does not check it.
 */
#include "interactables/kinds/staircases/simple_animation_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ComponentType<SimpleAnimationHandler> simpleAnimationHandlerType;

// The super look is recognised by "exo" anywhere in the skin name. Without a super figure the
// simple one stands in, and that may be null too.
Engine::FigurePlayer* FigureForSkin(Engine::FigurePlayer* simple, Engine::FigurePlayer* super,
                                    const std::string& skin) {
    const bool isSuper = skin.find("exo") != std::string::npos;
    return isSuper && super != nullptr ? super : simple;
}

bool PlayFigureOnce(Engine::FigurePlayer* figure, Component& owner, const std::vector<std::string>& clips,
                    const std::string& skin, std::function<void()> onEnd) {
    // Filtering first lets the chain start on a clip that exists: from a, b and c with b missing,
    // a is played, c is queued and the callback hangs on c. A null figure leaves the list empty,
    // so the early return also covers the uses of `figure` further down.
    std::vector<std::string> playable;
    for (const std::string& clip : clips) {
        if (figure != nullptr && figure->HasClip(clip)) {
            playable.push_back(clip);
        }
    }
    if (playable.empty()) {
        return false;
    }
    figure->StartSkin = skin;
    figure->Reset();
    Engine::TrackHandle last = figure->Play(playable.front(), false);
    for (size_t index = 1; index < playable.size(); ++index) {
        last = figure->Queue(playable[index], false);
    }
    last->OnComplete.Add(&owner, std::move(onEnd));
    figure->Object().SetActive(true);
    return true;
}

void SimpleAnimationHandler::Describe(Fields& fields) {
    fields("_animation", _animation);
    fields("_animationSuper", _animationSuper);
    fields("_idle", _idle);
}

void SimpleAnimationHandler::OnStart() {
    PrePlay();
}

void SimpleAnimationHandler::PrePlay() {
    for (Engine::FigurePlayer* figure : {_animation, _animationSuper}) {
        if (figure != nullptr) {
            figure->Object().SetActive(false);
        }
    }
    ShowIdle(true);
}

void SimpleAnimationHandler::Play(std::function<void()> onEnd, const std::vector<std::string>& clips,
                                  const std::string& skin) {
    Engine::FigurePlayer* figure = FigureForSkin(_animation, _animationSuper, skin);
    // `onEnd` is copied here, not moved, because the failure branch still has to call it. That
    // call happens before `Play()` returns, with the idle object left as it was.
    if (!PlayFigureOnce(figure, *this, clips, skin, onEnd)) {
        onEnd();
        return;
    }
    _activeAnimation = figure;
    ShowIdle(false);
}

void SimpleAnimationHandler::Stop() {
    if (_activeAnimation != nullptr) {
        _activeAnimation->Object().SetActive(false);
    }
    ShowIdle(true);
}

void SimpleAnimationHandler::ShowIdle(bool shown) const {
    if (_idle != nullptr) {
        _idle->SetActive(shown);
    }
}

}  // namespace Game
