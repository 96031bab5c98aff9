#pragma once

namespace Engine {

/// While it exists, SIGINT and SIGTERM ask for an orderly quit instead of ending the process.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool HasArrived() const;
};

}  // namespace Engine
