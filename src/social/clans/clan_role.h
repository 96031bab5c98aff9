#pragma once

namespace Game {

/// A player's place in a team. A member update sends the name.
enum class EClanRole { NONE, OWNER, ADMIN, MEMBER };

}  // namespace Game
