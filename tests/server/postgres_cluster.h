#pragma once

#include <string>

#include <sys/types.h>

#include "tests/support/temporary_folder.h"

namespace Testing {

/// A PostgreSQL server of the test program's own, in a temporary folder and reached only through a socket there. It
/// starts at the first use and ends with the program, or with the program's death.
class PostgresCluster {
public:
    static PostgresCluster& Get();

    /// An empty database, new for every call: "postgresql://...".
    std::string NewDatabase();
    /// Everything that the database holds, as SQL.
    std::string Dump(const std::string& url) const;

    ~PostgresCluster();

private:
    PostgresCluster();

    std::string Url(const std::string& database) const;

    TemporaryFolder _folder;
    pid_t _server = 0;
    int _databases = 0;
};

}  // namespace Testing
