#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Header fields in the order in which they were set. Names compare without regard to case.
class HttpHeaders {
public:
    struct Field {
        std::string Name;
        std::string Value;
    };

    /// Replaces a field of the same name. Throws `std::invalid_argument` for a name or value that HTTP cannot carry.
    void Set(std::string_view name, std::string_view value);
    /// Like `Set`, but answers false in place of throwing.
    bool TrySet(std::string_view name, std::string_view value);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

}  // namespace Engine
