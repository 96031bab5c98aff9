#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace Testing {

/// An X server of the test's own, in which a real window can be opened and clicked.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The command, made to run on this display.
    std::vector<std::string> Wrap(std::vector<std::string> command) const;
    /// Runs xdotool with these words, as in "mousemove 10 20 click 1", and answers whether it succeeded.
    [[nodiscard]] bool Operate(std::string_view words) const;

private:
    ChildProcess _server;
    std::string _name;
};

}  // namespace Testing
