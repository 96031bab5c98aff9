/*
 * Splits a file, a pipe or standard input into lines without blocking on an unfinished one. Bytes
 * gather in `_unread` until a newline is there; the line is then cut off the front and kept for
 * error messages. Timeouts and interrupted reads yield nothing and lose nothing, so the caller can
 * simply ask again.
 */
#include "engine/script/script_file.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/script/script_line.h"

namespace Engine {

// Standard input is duplicated, so that the destructor closes a copy and leaves the original open.
ScriptFile::ScriptFile(const std::string& path)
    : _name(path == "-" ? "stdin" : path),
      _descriptor(path == "-" ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                              : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (_descriptor < 0) {
        FailToRead();
    }
}

ScriptFile::~ScriptFile() {
    close(_descriptor);
}

// The wait applies to each read, so a line that comes in pieces can take longer.
std::optional<std::string> ScriptFile::ReadLine(int waitMilliseconds) {
    while (_unread.find('\n') == _unread.npos) {
        if (_isAtEnd || !Receive(waitMilliseconds)) {
            return std::nullopt;
        }
    }
    _line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, _line.size() + 1);
    if (_line.ends_with('\r')) {
        _line.pop_back();
    }
    ++_lineNumber;
    return _line;
}

std::string ScriptFile::DescribeLine() const {
    return _name + ':' + std::to_string(_lineNumber) + ": " + _line;
}

bool ScriptFile::Receive(int waitMilliseconds) {
    pollfd request{.fd = _descriptor, .events = POLLIN};
    if (poll(&request, 1, waitMilliseconds) <= 0) {
        return false;
    }
    std::array<char, 4096> buffer;
    const ssize_t count = read(_descriptor, buffer.data(), buffer.size());
    if (count < 0) {
        if (errno != EINTR && errno != EAGAIN) {
            FailToRead();
        }
        return false;
    }
    _unread.append(buffer.data(), static_cast<size_t>(count));
    _isAtEnd = count == 0;
    // A last line without a newline gets one, or it would never be returned.
    if (_isAtEnd && !_unread.empty()) {
        _unread += '\n';
    }
    return true;
}

void ScriptFile::FailToRead() const {
    const std::string reason = std::strerror(errno);
    throw ScriptError("cannot read the script " + _name + ": " + reason);
}

}  // namespace Engine
