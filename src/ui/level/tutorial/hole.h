#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
}

namespace Game {

/// The darkening of a tutorial step, with one or two round openings on what the step is about. Its image draws with
/// the holes material, whose openings are set in the screen's fractions from points and radii of the window.
class Hole final : public Component {
public:
    /// How dark the screen is around the openings.
    static constexpr float OriginalAlpha = 0.4f;
    static constexpr float FadeSeconds = 0.5f;

    /// One opening at `center`, `radius` across and up, in the window's units; the darkening fades in.
    void Show(Vector3 center, Vector2 radius);
    /// Two openings of the same size.
    void Show(Vector3 center1, Vector3 center2, Vector2 radius);
    /// Moves the openings to one at `center` while the darkening stays as dark as it is.
    void Narrow(Vector3 center, Vector2 radius);
    /// Whether the two openings have become one.
    bool HasOneOpening() const;
    /// Fades the darkening out; nothing when it is not on screen.
    void Hide();
    /// Switches the image on or off, openings and all.
    void Enable(bool enabled);

    float GetAlpha() const;

private:
    void Construct() override;
    void SetHoles(Vector3 center1, Vector3 center2, Vector2 radius);
    void FadeTo(float alpha);
    void SetAlpha(float alpha);
    Vector2 ToViewport(Vector3 point) const;

    Engine::Image* _image = nullptr;
    float _originalAlpha = OriginalAlpha;
    Tween _fade;
};

}  // namespace Game
