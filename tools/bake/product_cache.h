#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Bake {

/// Files named by the hash of what they were made from. Threads and processes may share one folder.
class ProductCache {
public:
    struct Product {
        std::string Bytes;
        bool IsWorthKeeping = true;
    };

    explicit ProductCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::string Get(const std::vector<std::string_view>& inputs, const std::function<Product()>& make) const;

    /// Deletes the products that no bake has asked for in a month.
    void DropStale() const;

private:
    std::filesystem::path _folder;
};

}  // namespace Bake
