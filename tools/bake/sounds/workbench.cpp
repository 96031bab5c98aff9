/*
 * Runs other programs on files in a temporary folder that lives as long as the Workbench. A caller
 * puts input in with Write, starts a program with Run, and fetches the files it made with Read.
 * Run sends the program's output to a file in the same folder and reads it back once the program
 * has ended.
 */
#include "tools/bake/sounds/workbench.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/files.h"

namespace Bake {

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "brassvale-bake-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the pattern holds the real name
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    _folder = pattern;
}

Workbench::~Workbench() {
    std::error_code ignored;
    // A destructor must not throw, so a folder that cannot be removed is left behind silently.
    std::filesystem::remove_all(_folder, ignored);
}

void Workbench::Write(std::string_view name, std::string_view bytes) const {
    Engine::WriteCacheFile(_folder / name, bytes);
}

std::string Workbench::Read(std::string_view name) const {
    return Engine::ReadFile(_folder / name);
}

std::string Workbench::Run(std::vector<std::string> command) const {
    constexpr const char* Printed = "printed.txt";
    std::vector<char*> arguments;
    for (std::string& word : command) {
        // posix_spawnp takes pointers to mutable characters. These point into the strings of
        // command, which is the method's own copy and must not change until the program has
        // started.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: the folder is entered first, so the relative
    // name of the output file is opened inside it.
    posix_spawn_file_actions_addchdir_np(&actions, _folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, Printed, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Errors go to the same file, so the exception below can quote them.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error is returned, not left in errno. The program is looked up on the PATH.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
    }

    int status = 0;
    // The raw status is 0 only for a normal exit with code 0, so this also catches a program ended
    // by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed: " + Read(Printed));
    }
    return Read(Printed);
}

}  // namespace Bake
