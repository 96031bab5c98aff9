#pragma once

namespace Game {

/// Where the player stands with teams.
enum class EClansState { None, Loading, OutClan, InClan };

/// The state changed.
struct ClanUpdatedSignal {
    EClansState ClansState = EClansState::None;
};

/// The held team was read, made or joined anew.
struct TeamUpdatedSignal {};

/// The teams that the player asked to join changed.
struct WaitingTeamUpdatedSignal {};

/// Declared for the team windows; nothing fires it.
struct TeamLeftSignal {};

/// The developer menu moves the player's last request for lives far back.
struct DebugClanResetHelpRequestTimeSignal {};

}  // namespace Game
