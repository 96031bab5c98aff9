#pragma once

#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

/// A pause between speech bubbles that belongs to their run, so that a skipped run goes on skipping across it.
///
///     - ComicsBubbleWait: {Seconds: 0.5}
class ComicsBubbleWait final : public GraphAction, public IComicsBubble {
public:
    GraphParam<float> Seconds = 1.0f;
    bool Unscaled = false;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _left = 0;
};

}  // namespace Game
