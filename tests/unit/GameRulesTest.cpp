#include <gtest/gtest.h>

#include "game/GameRules.h"

struct PointsCase {
    double elapsed;
    int64_t points;
};

class PointsForElapsedTest : public testing::TestWithParam<PointsCase> { };

TEST_P(PointsForElapsedTest, TwentyLessTheElapsedSecondsTruncated)
{
    EXPECT_EQ(PointsForElapsed(GetParam().elapsed), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Table, PointsForElapsedTest,
    testing::Values(PointsCase { 0.0, 20 }, PointsCase { 0.3, 19 }, PointsCase { 1.0, 19 }, PointsCase { 5.99, 14 },
        PointsCase { 18.5, 1 }, PointsCase { 19.0, 1 }, PointsCase { 19.5, 0 }, PointsCase { 20.9, 0 },
        PointsCase { 21.0, -1 }, PointsCase { 25.2, -5 }, PointsCase { 40.0, -20 }));

struct TitleCase {
    int64_t total;
    const char* title;
};

class TitleForTotalTest : public testing::TestWithParam<TitleCase> { };

TEST_P(TitleForTotalTest, FirstBandTheTotalReaches)
{
    EXPECT_EQ(TitleForTotal(GetParam().total), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Bands, TitleForTotalTest,
    testing::Values(TitleCase { 250, "大歌聖" }, TitleCase { 100, "大歌聖" }, TitleCase { 99, "歌聖" },
        TitleCase { 90, "歌聖" }, TitleCase { 89, "六歌仙" }, TitleCase { 80, "六歌仙" }, TitleCase { 79, "三十六歌仙" },
        TitleCase { 70, "三十六歌仙" }, TitleCase { 69, "左大臣" }, TitleCase { 60, "左大臣" }, TitleCase { 59, "右大臣" },
        TitleCase { 57, "右大臣" }, TitleCase { 50, "右大臣" }, TitleCase { 49, "大納言" }, TitleCase { 40, "大納言" },
        TitleCase { 39, "中納言" }, TitleCase { 30, "中納言" }, TitleCase { 29, "さきもり" }, TitleCase { 20, "さきもり" },
        TitleCase { 19, "さきもり" }, TitleCase { 10, "さきもり" }, TitleCase { 9, "詠み人知らず" },
        TitleCase { 0, "詠み人知らず" }, TitleCase { -5, "詠み人知らず" }));

TEST(EndOfGameMessageTest, ThreeLinesJoinedByCarriageReturns)
{
    EXPECT_EQ(EndOfGameMessage(57, "右大臣"), "ゲーム終了です。\rあなたの総得点は57です。\rあなたの称号は右大臣です。");
    EXPECT_EQ(EndOfGameMessage(-5, "詠み人知らず"),
        "ゲーム終了です。\rあなたの総得点は-5です。\rあなたの称号は詠み人知らずです。");
}

struct RevealCase {
    double elapsed;
    int64_t characters;
};

class RevealedCharacterCountTest : public testing::TestWithParam<RevealCase> { };

TEST_P(RevealedCharacterCountTest, WholeSecondsElapsed)
{
    EXPECT_EQ(RevealedCharacterCount(GetParam().elapsed), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Clock, RevealedCharacterCountTest,
    testing::Values(RevealCase { 0.6, 0 }, RevealCase { 1.2, 1 }, RevealCase { 5.9, 5 }, RevealCase { 40.0, 40 }));

TEST(PoemDealtTest, RoundsDealThePoemsInOrder)
{
    EXPECT_EQ(PoemDealt(1, 0), 0);
    EXPECT_EQ(PoemDealt(1, 9), 9);
    EXPECT_EQ(PoemDealt(10, 0), 90);
    EXPECT_EQ(PoemDealt(10, 9), 99);
}
