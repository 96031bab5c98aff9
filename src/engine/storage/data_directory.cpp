#include "engine/storage/data_directory.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/console.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

using namespace std::chrono_literals;

/// A run that was just killed may hold the lock a little longer, until the system has ended its process.
constexpr auto LockPatience = 5s;
/// A wait longer than this is told, so that a slow start does not look like a hang.
constexpr auto QuietWait = 500ms;
constexpr auto LockRetry = 20ms;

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
        if (const int lockError = WaitForLock(folder); lockError != 0) {
            close(_file);
            if (lockError == EWOULDBLOCK) {
                throw std::runtime_error("The game is already running with the data folder " + folder.string());
            }
            throw std::system_error(lockError, std::generic_category(),
                                    "Cannot lock the data folder " + folder.string());
        }
    }

    ~DataDirectoryLock() override {
        if (_file >= 0) {
            close(_file);
        }
    }

private:
    /// Answers 0 once locked, EWOULDBLOCK when another run still holds the lock at the end, or the error that kept it.
    /// Real time, not the engine's clock: the engine does not run yet, and a headless clock would never go on.
    int WaitForLock(const std::filesystem::path& folder) const {
        const auto start = std::chrono::steady_clock::now();
        bool isToldWaiting = false;
        while (flock(_file, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return errno;
            }
            const auto waited = std::chrono::steady_clock::now() - start;
            if (waited >= LockPatience) {
                return EWOULDBLOCK;
            }
            if (waited >= QuietWait && !isToldWaiting) {
                Console::Info("Waiting for the game that ran before to let go of the data folder " + folder.string());
                isToldWaiting = true;
            }
            std::this_thread::sleep_for(LockRetry);
        }
        return 0;
    }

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
