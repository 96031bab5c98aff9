#pragma once

#include "engine/async/promise.h"

namespace Game {

/// The stores' own review flows. None of them can be reached from this build's stores, so each answers at once and
/// the rating window opens the store page where a request answers false.
class RateNative {
public:
    /// True: the request is left to the store, which shows its dialog when it sees fit.
    bool RequestAppleStoreReview() const { return true; }
    Engine::Promise<bool> RequestMicrosoftStoreReview() const { return Engine::Promise<bool>::Resolved(true); }
};

}  // namespace Game
