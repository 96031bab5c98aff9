/*
 * Lets one caller commit for all that wait. A caller that finds no commit running takes the whole
 * queue, runs it in one transaction and wakes the others; work that arrives meanwhile forms the
 * next group. The mutex guards the queue and the flags, and is released during the commit so that
 * others can join the queue.
 */
#include "server/storage/group_commit.h"

#include <utility>

namespace Server {

void GroupCommit::Run(std::function<void()> work) {
    Entry own{.Work = std::move(work)};
    std::unique_lock lock(_mutex);
    // The queue points at an entry on this thread's stack, so Run must not leave before the entry
    // is done.
    _waiting.push_back(&own);
    _committed.wait(lock, [&] { return own.IsDone || !_isCommitting; });
    if (!own.IsDone) {
        const std::vector<Entry*> group = std::exchange(_waiting, {});
        _isCommitting = true;
        lock.unlock();
        Commit(group);
        lock.lock();
        _isCommitting = false;
        for (Entry* entry : group) {
            entry->IsDone = true;
        }
        _committed.notify_all();
    }
    if (own.Failure) {
        std::rethrow_exception(own.Failure);
    }
}

void GroupCommit::Commit(const std::vector<Entry*>& group) {
    try {
        _database.Transaction([&] {
            for (Entry* entry : group) {
                Apply(*entry);
            }
        });
    } catch (...) {
        // A failed commit undoes the whole group, so each caller gets the error, even one whose
        // own work went through.
        for (Entry* entry : group) {
            entry->Failure = std::current_exception();
        }
    }
}

void GroupCommit::Apply(Entry& entry) {
    try {
        _database.Transaction(entry.Work);
    } catch (...) {
        if (!_database.IsInTransaction()) {
            throw;  // The failure took the whole group with it.
        }
        entry.Failure = std::current_exception();
    }
}

}  // namespace Server
