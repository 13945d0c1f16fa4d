#include <gtest/gtest.h>

#include "runtime/Array.h"
#include "runtime/ClassRecord.h"
#include "runtime/NewObject.h"
#include "runtime/Text.h"
#include "runtime/WeakRef.h"

namespace {

class Counted : public Object {
public:
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() override { --live; }
};

class Base : public Object { };
class Derived : public Base { };
class Other : public Object { };

}

TEST(RuntimeObjects, LastReleaseFreesTheObject)
{
    {
        auto object = MakeRef<Counted>();
        auto second = object;
        EXPECT_EQ(object->ReferenceCount(), 2);
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(RuntimeObjects, UsingNilRaisesNilObjectException)
{
    Ref<Counted> nothing;
    EXPECT_THROW(nothing->ReferenceCount(), NilObjectException);
}

TEST(RuntimeObjects, WeakReferenceDoesNotKeepItsObjectAlive)
{
    auto target = MakeRef<Counted>();
    WeakRef weak(target);
    EXPECT_EQ(weak.Value().Get(), target.Get());
    target.Reset();
    EXPECT_EQ(Counted::live, 0);
    EXPECT_TRUE(weak.Value().IsNil());
}

TEST(RuntimeObjects, CheckedCast)
{
    Ref<Object> derived = MakeRef<Derived>();
    EXPECT_EQ(Cast<Base>(derived).Get(), derived.Get());
    EXPECT_TRUE(Cast<Base>(Ref<Object>()).IsNil());
    EXPECT_THROW(Cast<Other>(derived), IllegalCastException);
}

TEST(RuntimeArrays, UpperBoundsAreInclusive)
{
    auto slots = CreateArray<int64_t>(9);
    slots->operator()(9) = 7;
    EXPECT_EQ((*slots)(9), 7);
    EXPECT_THROW((*slots)(10), OutOfBoundsException);
    EXPECT_THROW((*slots)(-1), OutOfBoundsException);

    auto grid = CreateArray<int64_t>(9, 9);
    EXPECT_EQ((*grid)(9, 9), 0);
    EXPECT_THROW((*grid)(10, 0), OutOfBoundsException);
    EXPECT_EQ(grid->Ubound(2), 9);
}

TEST(RuntimeClassRecords, ASecondRequestReturnsTheRecordBuiltFirst)
{
    static int builds = 0;
    auto build = [] {
        ++builds;
        return ClassRecord {};
    };
    auto& first = RuntimeClassRecord("Test.BuiltOnce", build);
    auto& second = RuntimeClassRecord("Test.BuiltOnce", build);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(RuntimeFindClass("Test.BuiltOnce"), &first);
}

struct LeftCase {
    const char* text;
    int64_t count;
    const char* expected;
};

class RuntimeTextLeft : public testing::TestWithParam<LeftCase> { };

TEST_P(RuntimeTextLeft, CountsCharactersNotBytes)
{
    EXPECT_EQ(Left(GetParam().text, GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kana, RuntimeTextLeft,
    testing::Values(LeftCase { "はるすぎて", 0, "" }, LeftCase { "はるすぎて", 1, "は" },
        LeftCase { "はるすぎて", 3, "はるす" }, LeftCase { "はるすぎて", 5, "はるすぎて" },
        LeftCase { "はるすぎて", 40, "はるすぎて" }, LeftCase { "はるすぎて", -3, "" }));

TEST(RuntimeText, LenCountsCharacters)
{
    EXPECT_EQ(Len("はるすぎて"), 5);
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("Tesselune（てせるーね）"), 16);
}

TEST(RuntimeText, StrOfNumbers)
{
    EXPECT_EQ(Str(int64_t(-5)), "-5");
    EXPECT_EQ(Str(0.6), "0.6");
    EXPECT_EQ(Str(12.3456789), "12.34568");
    EXPECT_EQ(Str(0.0), "0");
    EXPECT_EQ(Chr(13), "\r");
}
