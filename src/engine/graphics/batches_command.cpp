#include <iostream>

#include "engine/graphics/rendering.h"
#include "engine/script/script_command.h"

namespace Engine {

namespace {

/// Lists the draw calls of the picture as it stands, to find the shapes that break a batch: "batches: 12: ...".
void RunBatches(const ScriptLine& line) {
    line.ExpectCount(0);
    for (const std::string& batch : Rendering::DescribeBatches()) {
        std::cout << "batches: " << batch << '\n';
    }
    std::cout.flush();
}

const ScriptCommand batchesCommand("batches", "", &RunBatches);

}  // namespace

}  // namespace Engine
