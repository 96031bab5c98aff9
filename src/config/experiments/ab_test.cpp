/*
 * Gives the test kinds two shared helpers: the underscore spelling of an id, and the active save
 * found through the container.
 */
#include "config/experiments/ab_test.h"

#include "core/text/string_extensions.h"
#include "engine/container/di_container.h"
#include "save/save_manager.h"

namespace Game {

std::string IBaseABTest::NormalizeId(std::string_view id) {
    return StringExtensions::ToUnderscoreCase(id);
}

ISaveStorage& IBaseABTest::GetStorage(DiContainer& container) {
    return container.Resolve<ISaveManager>().GetActiveStorage();
}

}  // namespace Game
