#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/data/sql/database.h"

namespace Server {

/// Lets many threads share one wait for the disk: whatever arrives during one commit goes into the next one together.
class GroupCommit {
public:
    explicit GroupCommit(Engine::Database& database) : _database(database) {}

    /// Returns once the work's changes are durable. If it throws, or the commit fails, nothing of it is kept and the
    /// exception arrives here. The work may run on another caller's thread.
    void Run(std::function<void()> work);

private:
    struct Entry {
        std::function<void()> Work;
        std::exception_ptr Failure;
        bool IsDone = false;
    };

    void Commit(const std::vector<Entry*>& group);
    void Apply(Entry& entry);

    Engine::Database& _database;
    std::mutex _mutex;
    std::condition_variable _committed;
    std::vector<Entry*> _waiting;
    bool _isCommitting = false;
};

}  // namespace Server
