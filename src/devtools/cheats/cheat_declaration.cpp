#include "devtools/cheats/cheat_declaration.h"

namespace Game {
namespace {

// Made on first use: declarations run while the program starts, in any order.
std::vector<CheatDeclarations::Make>& Declarations() {
    static std::vector<CheatDeclarations::Make> declarations;
    return declarations;
}

}  // namespace

const std::vector<CheatDeclarations::Make>& CheatDeclarations::All() {
    return Declarations();
}

void CheatDeclarations::Add(Make make) {
    Declarations().push_back(std::move(make));
}

}  // namespace Game
