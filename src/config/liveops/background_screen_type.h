#pragma once

namespace Game {

/// The screens whose backgrounds the live-ops service may replace.
enum class BackgroundScreenType { None, Loading, Menu };

}  // namespace Game
