#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "engine/tween/tween.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// The short shader effects by which a level object catches the eye: a highlight sweep with a flash, a short flash, a
/// slow endless flashing while a restore bonus lights it, and a fade of the whole object. Each renderer holds its own
/// material values, so objects that share a look animate apart. A renderer plays one effect at a time; an effect
/// started while one plays leaves that renderer out.
class MaterialAnimator final : public Service {
public:
    static constexpr std::string_view HighlightU = "_HighlightU";
    static constexpr std::string_view HighlightV = "_HighlightV";
    static constexpr std::string_view HighlightVisibility = "_HighlightVisibility";
    static constexpr std::string_view Flash = "_Flash";
    static constexpr std::string_view SpriteBounds = "_SpriteBounds";
    static constexpr std::string_view Tint = "_Color";

    /// Keeps only the renderers whose shader has a flash.
    explicit MaterialAnimator(const std::vector<Engine::Renderer*>& renderers);

    void PunchHighlight();
    void PunchFlash();
    void StartFlashing();
    void StopFlashing();
    void SetAlpha(float alpha);

private:
    /// A tween of one property of one renderer, from its value when the tween starts.
    Tween To(Engine::Renderer& renderer, std::string_view property, float value, float seconds);
    /// Starts an effect on every renderer that plays none.
    template <class Build>
    void PlayOnFree(Build build);

    std::vector<Engine::Renderer*> _renderers;
    /// One slot a renderer: the effect that it plays now.
    std::vector<Tween> _sequences;
    std::vector<Tween> _sequencesFlashing;
};

}  // namespace Game
