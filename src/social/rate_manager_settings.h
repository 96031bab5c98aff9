#pragma once

namespace Engine {
class Fields;
}  // namespace Engine

namespace Game {

/// What the rate manager keeps of its prompt.
struct RateManagerSettings {
    bool IsRated = false;
    /// Seconds of the trusted clock since 1900-01-01 UTC of the last prompt; 0 when it was never shown.
    double LastTime = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
