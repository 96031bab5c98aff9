#pragma once

#include <optional>
#include <string>

namespace Engine {

/// Reads a script line by line from a file or a pipe, without ever being stuck on a line that is yet to be written.
class ScriptFile {
public:
    /// "-" is standard input. Throws `ScriptError` when the file cannot be read, here or later.
    explicit ScriptFile(const std::string& path);
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    ~ScriptFile();

    /// Nothing when no whole line arrives in that time, or when the script has ended.
    std::optional<std::string> ReadLine(int waitMilliseconds);
    bool HasEnded() const { return _isAtEnd && _unread.empty(); }

    /// The line read last, as "FILE:NUMBER: TEXT".
    std::string DescribeLine() const;

private:
    bool Receive(int waitMilliseconds);
    [[noreturn]] void FailToRead() const;

    std::string _name;
    int _descriptor;
    bool _isAtEnd = false;
    std::string _unread;
    std::string _line;
    int _lineNumber = 0;
};

}  // namespace Engine
