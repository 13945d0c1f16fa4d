#include <QImage>
#include <gtest/gtest.h>

#include "game/CardPictureOfPoem.h"
#include "game/Pictures.h"
#include "graphics/TestSeams.h"
#include "runtime/Exceptions.h"

namespace {

// Each test starts and ends with every accessor holding nothing.
class PictureAccessorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ForgetHeldPicturesForTesting();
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
        ForgetHeldPicturesForTesting();
    }

    std::vector<std::string> asked;
    bool loadable = true;
    const char* failure = nullptr;
};

TEST_F(PictureAccessorsTest, TheFirstLoadIsKeptAndReturnedEverAfter)
{
    auto first = karuta6();
    auto second = karuta6();

    ASSERT_FALSE(first.IsNil());
    EXPECT_EQ(first, second);
    EXPECT_EQ(asked, std::vector<std::string> { "karuta6.bmp" });
}

TEST_F(PictureAccessorsTest, ANilLoadIsTriedAgainUntilOneSucceeds)
{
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
    auto eleven = karuta11();
    loadable = false;
    EXPECT_TRUE(karuta12().IsNil());
    EXPECT_EQ(karuta11(), eleven);
    EXPECT_EQ(asked, (std::vector<std::string> { "karuta11.bmp", "karuta12.bmp" }));
}

TEST_F(PictureAccessorsTest, EachPoemReachesTheAccessorOfItsNumber)
{
    for (int64_t poem : { 3, 30, 77, 98 })
        EXPECT_FALSE(CardPictureOfPoem(poem).IsNil());
    EXPECT_EQ(asked, (std::vector<std::string> { "karuta3.bmp", "karuta30.bmp", "karuta77.bmp", "karuta98.bmp" }));
    EXPECT_EQ(CardPictureOfPoem(77), karuta77());
    EXPECT_TRUE(CardPictureOfPoem(100).IsNil());
    EXPECT_TRUE(CardPictureOfPoem(-1).IsNil());
}

}
