#pragma once

namespace Engine {
class Fields;
}  // namespace Engine

namespace Game {

/// What the help manager keeps of the player's requests for lives.
struct HelpSettings {
    /// Seconds of the trusted clock since 1900-01-01 UTC of the last request. A new record holds a moment long past,
    /// so that a first request may go at once.
    double LastHelpTime = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
