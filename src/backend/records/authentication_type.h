#pragma once

namespace Game {

/// The identity that a log-in used, or that is bound to a profile.
enum class AuthenticationType { Anonymous, Facebook, GooglePlay, GameCenter, Apple, Steam };

}  // namespace Game
