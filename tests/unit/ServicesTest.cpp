#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <limits>
#include <set>

#include "FakeClock.h"
#include "runtime/Exceptions.h"
#include "runtime/NewObject.h"
#include "runtime/TestSeams.h"
#include "services/Date.h"
#include "services/FileType.h"
#include "services/Random.h"
#include "services/TestSeams.h"

namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

class ServicesRandom : public testing::Test {
protected:
    void TearDown() override { RuntimeSetRandomSource(nullptr); }
};

std::vector<int64_t> Draws(uint64_t seed, int64_t low, int64_t high, int count)
{
    RuntimeSetRandomSource(MakeSeededRandomSource(seed));
    auto random = RuntimeNewObject<Random>();
    std::vector<int64_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random->InRange(low, high));
    return draws;
}

TEST_F(ServicesRandom, ASeededSourceRepeatsItsDraws)
{
    EXPECT_EQ(Draws(42, 0, 9, 50), Draws(42, 0, 9, 50));
    EXPECT_NE(Draws(42, 0, 9, 50), Draws(43, 0, 9, 50));
}

struct RangeCase {
    int64_t low, high;
    bool everyValueSeen; // small ranges: both ends must come up
};

class ServicesRandomRange : public ServicesRandom, public testing::WithParamInterface<RangeCase> { };

TEST_P(ServicesRandomRange, DrawsStayInsideBothEnds)
{
    auto [low, high, everyValueSeen] = GetParam();
    std::set<int64_t> seen;
    for (auto draw : Draws(7, low, high, 2000)) {
        EXPECT_GE(draw, low);
        EXPECT_LE(draw, high);
        seen.insert(draw);
    }
    if (everyValueSeen) {
        EXPECT_EQ(seen.size(), uint64_t(high - low) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, ServicesRandomRange,
    testing::Values(RangeCase { 0, 9, true }, RangeCase { -5, 5, true }, RangeCase { 7, 7, true },
        RangeCase { kMax - 2, kMax, true }, RangeCase { kMin, kMin + 2, true }, RangeCase { kMin, kMax, false },
        RangeCase { -1, kMax, false }));

// Hands out the values it was given, in order.
class ScriptedSource : public RandomSource {
public:
    explicit ScriptedSource(std::deque<uint64_t> values)
        : values_(std::move(values))
    {
    }
    uint64_t Next() override
    {
        auto value = values_.front();
        values_.pop_front();
        return value;
    }

private:
    std::deque<uint64_t> values_;
};

TEST_F(ServicesRandom, DrawsThatWouldFavourLowValuesAreDrawnAgain)
{
    // 2^64 leaves 1 over when split into threes, so the draw 0 is refused.
    RuntimeSetRandomSource(std::make_shared<ScriptedSource>(std::deque<uint64_t> { 0, 5 }));
    EXPECT_EQ(RuntimeNewObject<Random>()->InRange(10, 12), 12);
}

TEST_F(ServicesRandom, AnEmptyRangeRaises)
{
    EXPECT_THROW(RuntimeNewObject<Random>()->InRange(3, 2), OutOfBoundsException);
}

class ServicesDate : public testing::Test {
protected:
    void TearDown() override { RuntimeSetClockSource(nullptr); }
};

TEST_F(ServicesDate, ANewDateReadsTheInstalledClockAndKeepsItsMoment)
{
    auto clock = std::make_shared<FakeClock>(1234.5);
    RuntimeSetClockSource(clock);
    auto date = RuntimeNewObject<Date>();
    clock->Set(1300.25);
    EXPECT_DOUBLE_EQ(date->TotalSeconds(), 1234.5);
    EXPECT_DOUBLE_EQ(RuntimeNewObject<Date>()->TotalSeconds(), 1300.25);

    RuntimeSetClockSource(nullptr);
    auto systemNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(RuntimeNewObject<Date>()->TotalSeconds(), systemNow, 5.0);
}

TEST_F(ServicesDate, TheSystemClockReadsAsCalendarTimeAndStepsOfTheWallClockChangeNoSpan)
{
    double wall = 1'700'000'000.0;
    double monotonic = 50.0;
    RuntimeSetClockSource(MakeAnchoredClockSource([&] { return wall; }, [&] { return monotonic; }));
    EXPECT_DOUBLE_EQ(RuntimeNewObject<Date>()->TotalSeconds(), 1'700'000'000.0);

    for (double step : { 40.0, -3600.0, 0.0 }) {
        auto before = RuntimeNewObject<Date>();
        wall += step;
        monotonic += 1.5;
        EXPECT_DOUBLE_EQ(RuntimeNewObject<Date>()->TotalSeconds() - before->TotalSeconds(), 1.5) << step;
    }
}

bool IsRegistered(const std::string& name, const std::string& macType)
{
    for (auto& type : RuntimeRegisteredFileTypes()) {
        if (type.name == name && type.macType == macType)
            return true;
    }
    return false;
}

TEST(ServicesFileType, ASetterWithdrawsTheRegistrationAndConvertingRegistersTheNewValues)
{
    auto type = RuntimeNewObject<FileType>();
    type->SetName("test-document");
    type->SetMacType("TEXT");
    EXPECT_EQ(type->Operator_Convert(), "test-document");
    EXPECT_TRUE(IsRegistered("test-document", "TEXT"));

    type->SetMacType("DATA");
    EXPECT_FALSE(IsRegistered("test-document", "TEXT"));

    type->Operator_Convert();
    type->Operator_Convert();
    EXPECT_TRUE(IsRegistered("test-document", "DATA"));
    EXPECT_EQ(std::ranges::count_if(RuntimeRegisteredFileTypes(),
                  [](auto& registered) { return registered.name == "test-document"; }),
        1);

    type->Deregister();
    EXPECT_FALSE(IsRegistered("test-document", "DATA"));
}

}
