#pragma once

#include <string_view>

namespace Game {

class IAIFacade;

/// One step of a worker's first-in-first-out queue: walk, wait, work, carry. A step serves once; pipelines make a new
/// one for every step and never push the same one twice. Steps are shared, because a step's own tick may rebuild the
/// queue that holds it.
class IAITask {
public:
    virtual ~IAITask() = default;

    virtual void Start(IAIFacade& worker) = 0;
    virtual void Stop(IAIFacade& worker) = 0;
    /// True when the step is finished.
    virtual bool Tick(IAIFacade& worker) = 0;
    /// Seconds the step still expects to take; the queue adds them up for the dispatch.
    virtual float LastTime() const = 0;
    /// Between `Start` and `Stop`; the queue stops only steps that run.
    virtual bool IsRunning() const = 0;
    virtual void SendEvent(std::string_view event) = 0;
};

}  // namespace Game
