#pragma once

#include "config/version/groups.h"
#include "core/prelude.h"

namespace Game {

class ABTestManager;
class ISaveStorage;

/// What every experiment tells, whatever its number of options. Tests are plain records: the save keeps each running
/// one with its concrete kind and fields, so that it loads back unchanged.
class IBaseABTest {
public:
    virtual ~IBaseABTest() = default;

    /// The id in lower snake case: "BoostersRework" is "boosters_rework".
    virtual std::string GetId() const = 0;
    /// The text of the option that the player has.
    virtual std::string GetOptionValue() const = 0;

    virtual int GetDistributionId() const = 0;
    /// Whether the id, in any of its two spellings, names this test.
    virtual bool CompareId(std::string_view id) const = 0;
    /// The test may start for a player who has already played.
    virtual bool AllowForOldUsers() const = 0;
    /// Moves to the next option; options change the services that they concern through the container.
    virtual void Toggle(DiContainer& container) = 0;
    virtual void OnStart(DiContainer& container, ABTestManager& manager) = 0;

    /// The option texts, in the order of their indexes.
    virtual std::vector<std::string> Arguments() const = 0;
    virtual int SelectedArgumentIndex() const = 0;

    virtual void Describe(Fields& fields) = 0;

    /// "BoostersRework" gives "boosters_rework", "ExtraTime1_19" gives "extra_time1_19".
    static std::string NormalizeId(std::string_view id);

protected:
    /// The active save, for the kinds whose option is kept there too.
    static ISaveStorage& GetStorage(DiContainer& container);
};

/// An on/off test.
class IABTest : public IBaseABTest {
public:
    virtual bool IsEnabled() const = 0;
    virtual void Toggle(bool enabled, DiContainer& container) = 0;
    using IBaseABTest::Toggle;
    /// Percent of players that get the enabled option.
    virtual int GetChance() const = 0;
    virtual std::string GetEnabledValue() const = 0;
    virtual std::string GetDisabledValue() const = 0;
};

/// A test of three options.
class IABCTest : public IBaseABTest {
public:
    /// Callers pass 0 to 2.
    virtual void Toggle(int option, DiContainer& container) = 0;
    using IBaseABTest::Toggle;
    virtual std::string GetAValue() const = 0;
    virtual std::string GetBValue() const = 0;
    virtual std::string GetCValue() const = 0;
    /// The upper limits of the bucket value for options A and B.
    virtual std::vector<float> GetChances() const = 0;
};

/// A test of any number of options.
class IMultipleTest : public IBaseABTest {
public:
    virtual void Toggle(int option, DiContainer& container) = 0;
    using IBaseABTest::Toggle;
    virtual int GetOptionCount() const = 0;
    /// Cumulative upper limits of the bucket value, one an option.
    virtual std::vector<float> GetChances() const = 0;
};

/// An on/off test that is on for some level groups and off for others, and waits for every other group.
class IABTestForGroup {
public:
    virtual ~IABTestForGroup() = default;
    virtual std::vector<GameLevelGroup> GetEnabledGroups() const = 0;
    virtual std::vector<GameLevelGroup> GetDisabledGroups() const = 0;
};

/// A test that runs only in some countries; country codes as the player's location record has them.
class IABTestForCountries {
public:
    virtual ~IABTestForCountries() = default;
    virtual std::vector<std::string> GetEnabledCountries() const = 0;
    virtual std::vector<std::string> GetDisabledCountries() const = 0;
};

}  // namespace Game
