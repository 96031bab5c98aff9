/*
 * Finds a product by a hash of its inputs, makes it when it is absent, and clears out those unused
 * for 30 days. The modification time stands for the last use: Get renews it on a hit and DropStale
 * goes by it.
 */
#include "tools/bake/product_cache.h"

#include "engine/assets/catalog.h"
#include "engine/data/files.h"

namespace Bake {

using FileClock = std::filesystem::file_time_type::clock;

std::string ProductCache::Get(const std::vector<std::string_view>& inputs, const std::function<Product()>& make) const {
    std::string hashes;
    for (const std::string_view input : inputs) {
        // Hashing each input on its own keeps "ab", "c" apart from "a", "bc".
        hashes += Engine::HashContent(input);
    }
    const std::filesystem::path path = _folder / Engine::HashContent(hashes);
    if (exists(path)) {
        last_write_time(path, FileClock::now());
        return Engine::ReadFile(path);
    }
    Product product = make();
    if (product.IsWorthKeeping) {
        Engine::WriteCacheFile(path, product.Bytes);
    }
    return std::move(product.Bytes);
}

void ProductCache::DropStale() const {
    const auto limit = FileClock::now() - std::chrono::days(30);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        // If the time cannot be read, the call answers the earliest time there is, which would
        // pass for stale, so the error is checked after it.
        if (entry.last_write_time(error) < limit && !error) {
            remove(entry.path(), error);
        }
    }
}

}  // namespace Bake
