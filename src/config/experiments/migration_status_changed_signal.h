#pragma once

namespace Game {

/// After a confirmed migration: the home screen's side scroll checks again whether to show the migration button.
struct MigrationStatusChangedSignal {};

}  // namespace Game
