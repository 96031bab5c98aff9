#pragma once

namespace Game {

/// What a worker's figure is doing. Names and numbers are data.
enum class EAIAnimationState { Moving, Working, Staying, Dancing, Welcome, Appearing, Sad };

/// Which way a worker's figure faces.
enum class eDirection { TopRight, BottomRight, Bottom, TopLeft, BottomLeft };

}  // namespace Game
