#pragma once

namespace Game {

/// Which of its two looks a worker wears. Names and numbers are data.
enum class WorkerSkinType { Simple, SuperWorker };

}  // namespace Game
