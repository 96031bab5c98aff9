#pragma once

#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

enum class AspectMode { FitInside, Cover };

/// Sizes its rectangle by its parent's at a fixed ratio of width to height. A backdrop for any screen is
/// `AspectFitter: {Mode: Cover, Ratio: 1.778}`.
class AspectFitter final : public Component {
public:
    float GetRatio() const { return _ratio; }
    void SetRatio(float ratio);

    void Describe(Fields& fields) override;
    void OnEnable() override { FollowParent(); }
    void OnParentChanged() override { FollowParent(); }

private:
    void FollowParent();
    void Fit();

    AspectMode _mode = AspectMode::FitInside;
    float _ratio = 1;
};

}  // namespace Engine
