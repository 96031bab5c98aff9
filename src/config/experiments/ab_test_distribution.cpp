/*
 * Maps a device to an option of an experiment by arithmetic, so that the same device value and
 * distribution id give the same answer again. `ValueOfText` turns a text into a number, `PrimeOf`
 * picks a factor by distribution id, and `GetBucket` mixes the two into the value that the
 * percentage, limit and equal-share methods work on.
 */
#include "config/experiments/ab_test_distribution.h"

#include <stdexcept>

#include "engine/device/device.h"
#include "engine/runtime/random.h"

namespace Game {

namespace {

constexpr int MaxMultiplications = 100;

}  // namespace

// A sum of 0 counts as no value. The fallbacks are random, so without a device id a repeated call
// can give another result.
std::int64_t ABTestDistribution::GetDeviceValue() {
    std::string id = Engine::Device::GetId();
    if (id.empty()) {
        id = Engine::Random::NewGuid().ToString();
    }
    if (const std::int64_t value = ValueOfText(id); value != 0) {
        return value;
    }
    if (const std::int64_t value = ValueOfText(Engine::Random::NewGuid().ToString()); value != 0) {
        return value;
    }
    return Engine::Random::Range(1000, 10000);
}

std::int64_t ABTestDistribution::ValueOfText(std::string_view text) {
    std::int64_t sum = 0;
    for (const char character : text) {
        const std::int64_t code = static_cast<unsigned char>(character);
        // The character "1" adds 1 * 3 = 3 and "a" adds 49 * 51 = 2499. The order of the
        // characters does not matter.
        sum += (code - 48) * (code - 46);
    }
    return sum;
}

std::int64_t ABTestDistribution::PrimeOf(int distributionId) const {
    if (distributionId < 0 || distributionId >= static_cast<int>(_primeNumbers.size())) {
        throw std::logic_error("Not implemented: no prime for the distribution id " + std::to_string(distributionId));
    }
    return _primeNumbers[static_cast<size_t>(distributionId)];
}

int ABTestDistribution::GetBucket(int distributionId) const {
    const std::int64_t prime = PrimeOf(distributionId);
    std::int64_t mixed = _deviceValue % prime;
    // Small remainders are multiplied up until they pass 99. With value 12345 and prime 7 the
    // remainder 4 grows to 28 and then 196, and 12541 % 100 gives bucket 41.
    for (int count = 0; mixed >= 1 && mixed <= 99 && count < MaxMultiplications; ++count) {
        mixed *= prime;
    }
    return static_cast<int>((_deviceValue + mixed) % 100);
}

bool ABTestDistribution::GetSetDistribution(int distributionId, int percent) const {
    // Called only for its check, so that an unknown id throws even at 0 or 100 percent.
    PrimeOf(distributionId);
    if (percent == 0) {
        return false;
    }
    return percent == 100 || GetBucket(distributionId) < percent;
}

bool ABTestDistribution::GetSetDistribution(int distributionId) const {
    const std::int64_t remainder = _deviceValue % PrimeOf(distributionId);
    return (_deviceValue % 2 == 0) == (remainder % 2 == 0);
}

int ABTestDistribution::GetABCDistribution(int distributionId, const std::vector<float>& chances) const {
    const int bucket = GetBucket(distributionId);
    if (chances.size() >= 2) {
        if (static_cast<float>(bucket) < chances[0]) {
            return 0;
        }
        return static_cast<float>(bucket) < chances[1] ? 1 : 2;
    }
    // Without two limits, buckets 0 to 33, 34 to 65 and 66 to 99 make the three options.
    if (bucket <= 33) {
        return 0;
    }
    return bucket < 66 ? 1 : 2;
}

int ABTestDistribution::GetMultipleDistribution(int distributionId, int count,
                                                const std::vector<float>& chances) const {
    const int bucket = GetBucket(distributionId);
    if (chances.empty()) {
        return EqualShare(bucket, count);
    }
    for (size_t index = 0; index < chances.size(); ++index) {
        if (static_cast<float>(bucket) < chances[index]) {
            return static_cast<int>(index);
        }
    }
    // Reached when no limit is above the bucket, as with limits 20 and 40 and bucket 50.
    return 0;
}

int ABTestDistribution::GetMultipleDistributionWithRange(int distributionId, int first, int last) const {
    return EqualShare(GetBucket(distributionId), last - first);
}

// The width is rounded down, so three options are 33 wide and bucket 99 would give 3; the clamp
// makes it 2. A count of 0 or above 100 makes the width 0 and gives option 0.
int ABTestDistribution::EqualShare(int bucket, int count) {
    const int width = count == 0 ? 0 : 100 / count;
    const int option = width == 0 ? 0 : bucket / width;
    return count > 0 && option > count - 1 ? count - 1 : option;
}

}  // namespace Game
