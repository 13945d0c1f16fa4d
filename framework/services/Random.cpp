#include "services/Random.h"

#include <random>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "services/TestSeams.h"

namespace {

class MersenneTwisterSource : public RandomSource {
public:
    explicit MersenneTwisterSource(std::mt19937_64 engine)
        : engine_(engine)
    {
    }
    uint64_t Next() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

std::shared_ptr<RandomSource> MakeUnseededSource()
{
    std::random_device device;
    std::seed_seq seeds { device(), device(), device(), device(), device(), device(), device(), device() };
    return std::make_shared<MersenneTwisterSource>(std::mt19937_64(seeds));
}

std::shared_ptr<RandomSource>& InstalledSource()
{
    static std::shared_ptr<RandomSource> source;
    return source;
}

RandomSource& CurrentSource()
{
    auto& source = InstalledSource();
    if (!source)
        source = MakeUnseededSource();
    return *source;
}

}

std::shared_ptr<RandomSource> MakeSeededRandomSource(uint64_t seed)
{
    return std::make_shared<MersenneTwisterSource>(std::mt19937_64(seed));
}

void RuntimeSetRandomSource(std::shared_ptr<RandomSource> source)
{
    InstalledSource() = std::move(source);
}

int64_t Random::InRange(int64_t low, int64_t high)
{
    if (low > high)
        throw OutOfBoundsException("InRange(" + std::to_string(low) + ", " + std::to_string(high) + ")");
    auto& source = CurrentSource();
    // Unsigned arithmetic wraps, so the width of any range fits; 0 means all 2^64 values.
    const uint64_t width = uint64_t(high) - uint64_t(low) + 1;
    if (width == 0)
        return int64_t(source.Next());
    // Drawing again below this threshold keeps every value equally likely.
    const uint64_t threshold = -width % width;
    uint64_t draw = source.Next();
    while (draw < threshold)
        draw = source.Next();
    return int64_t(uint64_t(low) + draw % width);
}

const ClassRecord& Random::StaticClassInfo()
{
    return RuntimeClassRecord("Random", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        record.classTable = { "Constructor", "InRange" };
        record.methods = { { "Constructor", {}, "", {} }, { "InRange", { "Integer", "Integer" }, "Integer", {} } };
        return record;
    });
}
