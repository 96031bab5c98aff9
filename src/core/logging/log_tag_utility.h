#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class EnumTable;
}

namespace Tvn {

/// The names of the log tags: the core library's, then those of the project's table.
class LogTagUtility {
public:
    /// A number that both tables use is reported on the engine console, and the project's name wins.
    explicit LogTagUtility(const Engine::EnumTable* projectTags);

    const std::vector<int>& Values() const { return _values; }
    /// In the order of `Values`.
    const std::vector<std::string>& Names() const { return _names; }
    bool Contains(int tag) const { return _namesByTag.contains(tag); }
    /// Empty for a number that no table names.
    const std::string& GetName(int tag) const;

private:
    void Add(const Engine::EnumTable& table);

    std::map<int, std::string> _namesByTag;
    std::vector<int> _values;
    std::vector<std::string> _names;
};

}  // namespace Tvn
