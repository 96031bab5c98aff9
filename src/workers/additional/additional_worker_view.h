#pragma once

#include "workers/view/worker_view.h"

namespace Game {

/// The view of a worker that vanishes into its home. It faces and mirrors as every worker does, and has neither a
/// shadow nor a comics figure, which its installer leaves out.
class AdditionalWorkerView final : public WorkerView {};

}  // namespace Game
