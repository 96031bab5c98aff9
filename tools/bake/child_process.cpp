/*
 * Runs a function in a forked copy of the process and brings its strings back as JSON through a
 * file in memory. The file is made before the fork, so both sides hold the same one. The parent
 * reads it only after the child has ended.
 */
#include "tools/bake/child_process.h"

#include <system_error>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/fields.h"
#include "engine/data/files.h"

namespace Bake {
namespace {

std::string PathOfDescriptor(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

/// An exception must end the copy instead of unwinding into what its parent goes on to do.
[[noreturn]] void RunAndExit(const std::function<std::vector<std::string>()>& work, int answers) noexcept {
    Engine::AppendToFile(PathOfDescriptor(answers), Engine::ToJson(work()).ToString());
    // Skips the destructors and exit handlers that the copy has inherited from its parent.
    _exit(0);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<std::vector<std::string>()>& work)
    : _answers(memfd_create("answers", MFD_CLOEXEC)) {
    // Without the file there is no fork, so the one test below reports either failure from errno.
    _id = _answers < 0 ? -1 : fork();
    if (_id < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    }
    if (_id == 0) {
        RunAndExit(work, _answers);
    }
}

ChildProcess::~ChildProcess() {
    close(_answers);
}

std::vector<std::string> ChildProcess::Finish() {
    int status = 0;
    // An exception that escapes the work aborts the child and shows here as a status other than 0.
    // Waiting reaps the child, so this can be done only once.
    if (waitpid(_id, &status, 0) != _id || status != 0) {
        throw std::runtime_error("a check crashed");
    }
    const Engine::Json answers = Engine::Json::Parse(Engine::ReadFile(PathOfDescriptor(_answers)));
    return Engine::FromJson<std::vector<std::string>>(answers);
}

}  // namespace Bake
