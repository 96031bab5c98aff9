/*
 * Makes a folder with a unique name in the system's temporary directory and removes it, contents
 * included, on destruction.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <string>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brassvale-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path only afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing a filesystem error from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
