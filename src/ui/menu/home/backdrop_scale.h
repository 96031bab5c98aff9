#pragma once

#include "core/prelude.h"

namespace Game {

/// Scales a picture drawn for one width to the width of the backdrop that holds it, so that what moves over the
/// backdrop, drawn in the picture's own units, keeps to it on every screen.
///
///     Valley:
///       AspectFitter: {Mode: Cover, Ratio: 1.778}
///       children:
///         Life: {RectTransform: {Size: [1280, 720]}, BackdropScale: {Width: 1280}, FigureGraphic: {...}}
class BackdropScale final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { FollowParent(); }
    void OnParentChanged() override { FollowParent(); }

private:
    void FollowParent();
    void Fit();

    /// The width that the picture is drawn for.
    float _width = 1280;
};

}  // namespace Game
