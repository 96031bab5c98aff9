#include "engine/storage/data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/console.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

/// The system lets go of the lock however the process ends, so it is never stale. A folder that may only be read is
/// still played from, with no lock where none can be made; its files refuse every write.
class DataDirectoryLock final : public Subsystem {
public:
    DataDirectoryLock() {
        const std::filesystem::path& folder = Runtime::Options().DataDirectory;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error && !std::filesystem::is_directory(folder)) {
            throw std::system_error(error, "Cannot use the data folder " + folder.string());
        }
        const std::filesystem::path lock = folder / "lock";
        _file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_file < 0 && IsReadOnly(errno)) {
            _file = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            if (_file < 0) {
                Console::Warning("The data folder " + folder.string() + " may only be read, so progress is not kept");
                return;
            }
        }
        if (_file < 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot use the data folder " + folder.string());
        }
        if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
            close(_file);
            throw std::runtime_error("The game is already running with the data folder " + folder.string());
        }
    }

    ~DataDirectoryLock() override {
        if (_file >= 0) {
            close(_file);
        }
    }

private:
    static bool IsReadOnly(int error) { return error == EROFS || error == EACCES || error == EPERM; }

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
