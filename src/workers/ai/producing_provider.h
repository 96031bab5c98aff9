#pragma once

namespace Game {

/// A producer that a worker keeps running from inside or at a button, until it runs empty.
class IProducingProvider {
public:
    virtual ~IProducingProvider() = default;

    virtual bool IsBusy() const = 0;
    virtual bool IsEmpty() const = 0;
    /// A worker has taken its place: the producer runs.
    virtual void SetBusy() = 0;
    /// The worker has left: the producer stops.
    virtual void SetEmpty() = 0;
};

}  // namespace Game
