#pragma once

#include <string>

#include <sys/types.h>

#include "tests/support/temporary_folder.h"

namespace Testing {

/// A PostgreSQL server of the program's own, in a folder of its own and reached only through a socket there. It ends
/// with the object, or with the death of the thread that made it.
class PostgresCluster {
public:
    /// The tests' one, in a temporary folder, made at the first use. It need not survive a crash of the machine.
    static PostgresCluster& Get();

    /// In an empty folder, which must stay as long as the object.
    PostgresCluster(const std::filesystem::path& folder, bool isDurable);

    /// An empty database, new for every call: "postgresql://...".
    std::string NewDatabase();
    /// Everything that the database holds, as SQL.
    std::string Dump(const std::string& url) const;

    ~PostgresCluster();

private:
    std::string Url(const std::string& database) const;

    std::filesystem::path _folder;
    pid_t _server = 0;
    int _databases = 0;
};

}  // namespace Testing
