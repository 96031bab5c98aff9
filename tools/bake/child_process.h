#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Bake {

/// Runs work in a copy of this process. A process has only one engine, so this is how checks use several cores.
class ChildProcess {
public:
    /// No other thread may be at work.
    explicit ChildProcess(const std::function<std::vector<std::string>()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for what the work answers. Throws when the process crashed.
    std::vector<std::string> Finish();

private:
    pid_t _id = 0;
    int _answers = -1;
};

}  // namespace Bake
