#pragma once

namespace Game {

/// Switches the task queue between its modes. Scripted tutorial steps turn prediction off so that every tap waits for
/// a free worker. Takes effect at once.
class ITaskPredictionProvider {
public:
    virtual ~ITaskPredictionProvider() = default;

    /// `Multiclick`, with the configured prediction window.
    virtual void EnablePrediction() = 0;
    /// `Normal`, with no prediction window.
    virtual void DisablePrediction() = 0;
};

}  // namespace Game
