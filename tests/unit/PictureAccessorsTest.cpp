#include <QImage>
#include <gtest/gtest.h>

#include "game/CardPictureOfPoem.h"
#include "game/Pictures.h"
#include "ProcessOfItsOwn.h"
#include "graphics/TestSeams.h"
#include "runtime/Exceptions.h"

namespace {

// Each test runs in a process of its own, where every slot starts empty, with
// a loader that records what it is asked for.
class PictureAccessorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        RuntimeSetPictureLoader([this](const std::string& name) -> Ref<Picture> {
            asked.push_back(name);
            if (failure)
                throw NilObjectException(failure);
            return loadable ? MakeRef<Picture>(QImage(70, 160, QImage::Format_RGB32)) : Nil;
        });
    }
    void TearDown() override
    {
        RuntimeSetPictureLoader({});
    }

    std::vector<std::string> asked;
    bool loadable = true;
    const char* failure = nullptr;
};

TEST_F(PictureAccessorsTest, TheFirstLoadIsKeptAndReturnedEverAfter)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    auto first = karuta6();
    auto second = karuta6();

    ASSERT_FALSE(first.IsNil());
    EXPECT_EQ(first, second);
    EXPECT_EQ(asked, std::vector<std::string> { "karuta6.bmp" });

    // The slot's own reference and one per caller, none left from the load;
    // when the callers let go, the slot's alone keeps the picture.
    Picture* held = first.Get();
    EXPECT_EQ(held->ReferenceCount(), 3);
    first.Reset();
    second.Reset();
    EXPECT_EQ(held->ReferenceCount(), 1);
    EXPECT_EQ(karuta6().Get(), held);
    EXPECT_EQ(held->Width(), 70);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(PictureAccessorsTest, ANilLoadIsTriedAgainUntilOneSucceeds)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    loadable = false;
    EXPECT_TRUE(karuta7().IsNil());
    EXPECT_TRUE(karuta7().IsNil());
    EXPECT_EQ(asked.size(), 2u);

    loadable = true;
    auto loaded = karuta7();
    loadable = false;
    EXPECT_FALSE(loaded.IsNil());
    EXPECT_EQ(karuta7(), loaded);
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(PictureAccessorsTest, AnExceptionFromTheLoaderPassesToTheCallerAndLeavesTheSlotEmpty)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    failure = "disk gone";
    try {
        karuta8();
        FAIL() << "the loader's exception was swallowed";
    } catch (const NilObjectException& exception) {
        EXPECT_STREQ(exception.what(), "disk gone");
    }

    failure = nullptr;
    EXPECT_FALSE(karuta8().IsNil());
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(PictureAccessorsTest, EachAccessorLoadsItsOwnFile)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    loadable = false;
    karuta9();
    karuta10();
    karuta0();
    karuta1();
    karuta99();
    Green();
    EXPECT_EQ(asked, (std::vector<std::string> { "karuta9.bmp", "karuta10.bmp", "karuta0.bmp", "karuta1.bmp",
                         "karuta99.bmp", "Green.bmp" }));
}

TEST_F(PictureAccessorsTest, OneSlotFilledLeavesTheOthersEmpty)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    auto one = karuta1();
    loadable = false;
    EXPECT_TRUE(karuta10().IsNil());
    EXPECT_EQ(karuta1(), one);
    EXPECT_EQ(asked, (std::vector<std::string> { "karuta1.bmp", "karuta10.bmp" }));
}

TEST_F(PictureAccessorsTest, EachPoemReachesTheAccessorOfItsNumber)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    std::vector<std::string> expected;
    std::vector<Ref<Picture>> first;
    for (int64_t poem = 0; poem <= 99; ++poem) {
        first.push_back(CardPictureOfPoem(poem));
        EXPECT_FALSE(first.back().IsNil()) << poem;
        expected.push_back("karuta" + std::to_string(poem) + ".bmp");
    }
    EXPECT_EQ(asked, expected);
    for (int64_t poem = 0; poem <= 99; ++poem)
        EXPECT_EQ(CardPictureOfPoem(poem), first[poem]) << poem;
    EXPECT_EQ(asked.size(), 100u);
    EXPECT_EQ(CardPictureOfPoem(77), karuta77());
    EXPECT_TRUE(CardPictureOfPoem(100).IsNil());
    EXPECT_TRUE(CardPictureOfPoem(-1).IsNil());
}

}
