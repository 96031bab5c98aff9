#include "engine/storage/data_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

/// The system lets go of the lock however the process ends, so it is never stale.
class DataDirectoryLock final : public Subsystem {
public:
    DataDirectoryLock() {
        const std::filesystem::path& folder = Runtime::Options().DataDirectory;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!error) {
            _file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
            error.assign(errno, std::generic_category());
        }
        if (_file < 0) {
            throw std::system_error(error, "Cannot use the data folder " + folder.string());
        }
        if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
            close(_file);
            throw std::runtime_error("The game is already running with the data folder " + folder.string());
        }
    }

    ~DataDirectoryLock() override { close(_file); }

private:
    int _file = -1;
};

}  // namespace

std::filesystem::path DataDirectory::GetDefault(const std::filesystem::path& application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute()) {
        return data / application;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

const std::filesystem::path& DataDirectory::Open() {
    Runtime::Get<DataDirectoryLock>();
    return Runtime::Options().DataDirectory;
}

}  // namespace Engine
