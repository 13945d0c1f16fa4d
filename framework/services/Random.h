#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Object.h"

// Where new Random objects draw their numbers; tests install a seeded one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint64_t Next() = 0;
};

// A reproducible source for tests and benchmarks.
std::shared_ptr<RandomSource> MakeSeededRandomSource(uint64_t seed);
// Installs the source every Random uses; nullptr puts the unseeded default back.
void RuntimeSetRandomSource(std::shared_ptr<RandomSource> source);

class Random : public Object {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // An Integer from low to high, both ends included.
    int64_t InRange(int64_t low, int64_t high);
};
