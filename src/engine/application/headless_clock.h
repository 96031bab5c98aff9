#pragma once

#include <fstream>

#include "engine/runtime/runtime.h"

namespace Engine {

/// Makes the wall clock of a headless run go on where the data folder's last headless run ended.
///
/// The time is noted as each frame begins, so even after a kill nothing that was saved lies in the future.
class HeadlessClock final : public Subsystem {
public:
    HeadlessClock();

private:
    void NoteTime();

    std::fstream _file;
};

}  // namespace Engine
