#pragma once

// The small enumerations of the task queue. Names and numbers are both data: never reorder or rename.

namespace Game {

/// Where a task stands on its way from the tap to the end of the work.
enum class ETaskStatus {
    Pending,        ///< In the queue; no worker has started it.
    Preparing,      ///< A worker took it and is leaving home or walking to the object.
    WaitingOthers,  ///< The first worker has arrived and waits for the others.
    WaitingAction,  ///< The workers wait for the object itself to act.
    Running,        ///< The work is under way.
    Finished,       ///< The work is over; the workers may still carry its result home.
    Cancelled,      ///< The queue drops it on a later tick.
    Done,           ///< Completely over; the queue drops it on a later tick.
    WaitingCancel,  ///< The object has taken the workers and ends the task itself; a cancel now refunds nothing.
};

/// A high task stands at the head of the queue, and the player cannot cancel it.
enum class ETaskPriority { Low, High };

/// An async task is one that workers join one at a time: several workers on one object.
enum class ETaskType { Sync, Async };

/// `Multiclick` lets taps queue ahead of busy workers, paying at once; `Normal` pays when the first worker comes.
enum class ETaskManagerMode { Normal, Multiclick };

/// The kind of command that can take a task back from a worker.
enum class ECancelCommandType { Task, Move, Hold, ManyWorker, AdditionalWorker, Uncancel };

}  // namespace Game
