#include "GameFixture.h"

#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include <string>

#include "app/MessageWindow.h"
#include "game/CardPictureOfPoem.h"
#include "runtime/Text.h"
#include "ui/QtWindow.h"

using GameplayTest = GameFixture;

TEST_F(GameplayTest, OpenGivesThePlayingSizeAndTheStartingValues)
{
    EXPECT_EQ(window->Width(), 570);
    EXPECT_EQ(window->Height(), 510);
    for (auto field : { window->ScoreFiled(), window->TotalScoreField(), window->KaisuField(), window->HighScoreField() })
        EXPECT_EQ(field->Text(), "0");
    EXPECT_EQ(window->ShogoText()->Text(), "なし");
    EXPECT_EQ(window->OdaiField()->Text(), "");
    // Poems 0 to 49 are the rows of ListBox1, 50 to 99 those of ListBox3.
    for (int64_t poem = 0; poem <= 99; ++poem) {
        auto row = poem < 50 ? window->ListBox1()->List(poem) : window->ListBox3()->List(poem - 50);
        EXPECT_EQ((*window->OdaiString)(poem), row) << poem;
    }
    // The prompt, the start button and the labels お題 and お札 take the
    // game's font; every other control keeps its layout's.
    struct Font {
        const char* control;
        const char* family;
    };
    for (auto [control, family] : { Font { "OdaiField", "平成明朝" }, Font { "StartButton", "平成明朝" },
             Font { "StaticText1", "平成明朝" }, Font { "StaticText2", "平成明朝" }, Font { "StaticText3", "MS 明朝" } })
        EXPECT_EQ(Cast<RectControl>(window->_ControlByName(control))->TextFont(), family) << control;
}

TEST_F(GameplayTest, FirstPressDealsPoemsZeroToNineWithTheirPictures)
{
    PressStart();
    EXPECT_EQ(window->KaisuField()->Text(), "1");
    for (int64_t slot = 0; slot <= 9; ++slot) {
        EXPECT_EQ((*window->FudaNum)(slot), slot);
        EXPECT_EQ(window->FudaCanvas(slot)->Backdrop(), CardPictureOfPoem(slot));
    }
    EXPECT_GE(window->OdaiNum, 0);
    EXPECT_LE(window->OdaiNum, 9);
    EXPECT_EQ(MessageWindowCount(), 0);
}

struct RevealCase {
    double elapsed;
    int64_t characters;
    const char* timeText;
};

class PromptRevealTest : public GameFixture, public testing::WithParamInterface<RevealCase> { };

TEST_P(PromptRevealTest, ShowsOneCharacterForEachWholeSecond)
{
    PressStart();
    clock->Advance(GetParam().elapsed);
    Tick();
    EXPECT_EQ(window->OdaiField()->Text(), Left(Prompt(), GetParam().characters));
    EXPECT_EQ(window->TimeField()->Text(), GetParam().timeText);
}

INSTANTIATE_TEST_SUITE_P(Clock, PromptRevealTest,
    testing::Values(RevealCase { 0.6, 0, "0.6" }, RevealCase { 1.2, 1, "1.2" }, RevealCase { 5.9, 5, "5.9" },
        RevealCase { 40.0, 40, "40" }));

TEST_F(GameplayTest, RightCardDrawsACircleAndScoresByTheClock)
{
    PressStart();
    EXPECT_EQ(Mark(), "nothing");
    clock->Advance(0.25);
    PressCard(RightSlot());
    EXPECT_EQ(Mark(), "circle");
    EXPECT_TRUE(window->Seikai);
    EXPECT_EQ(window->ScoreFiled()->Text(), "19");
    EXPECT_EQ(window->TotalPoint, 19);
    EXPECT_EQ(window->HighScoreField()->Text(), "19");
    EXPECT_EQ(window->OdaiField()->Text(), Prompt());
    EXPECT_FALSE(window->GameStarted);
}

TEST_F(GameplayTest, WrongCardDrawsACrossAndScoresNothing)
{
    PlayRightRound(2.0);
    PressStart();
    EXPECT_EQ(Mark(), "nothing") << "the circle outlived the next press";
    clock->Advance(3.0);
    PressCard(WrongSlot());
    EXPECT_EQ(Mark(), "cross");
    EXPECT_FALSE(window->Seikai);
    EXPECT_EQ(window->ScoreFiled()->Text(), "0");
    EXPECT_EQ(window->TotalPoint, 18);
    PressStart();
    EXPECT_EQ(Mark(), "nothing") << "the cross outlived the next press";
}

TEST_F(GameplayTest, LateRightCardScoresBelowZero)
{
    PressStart();
    clock->Advance(25.25);
    PressCard(RightSlot());
    EXPECT_EQ(window->ScoreFiled()->Text(), "-5");
    EXPECT_EQ(window->TotalPoint, -5);
    EXPECT_EQ(window->HighScore, 0);
}

TEST_F(GameplayTest, PressesWhileNoRoundRunsAreIgnored)
{
    PressCard(0);
    EXPECT_EQ(window->TotalPoint, 0);
    EXPECT_EQ(window->ScoreFiled()->Text(), "0");
    PlayRightRound(1.5);
    PressCard(RightSlot());
    EXPECT_EQ(window->TotalPoint, 18);
}

TEST_F(GameplayTest, TenthAnsweredRoundEndsTheGame)
{
    for (int round = 1; round <= 10; ++round)
        PlayRightRound(1.5);
    EXPECT_EQ(window->Kaisu, 0);
    EXPECT_EQ(window->TotalPoint, 0);
    EXPECT_EQ(window->HighScore, 180);
    EXPECT_EQ(window->shogo, "大歌聖");
    EXPECT_EQ(window->ShogoText()->Text(), "大歌聖");
    EXPECT_EQ(window->KaisuField()->Text(), "10");
    EXPECT_EQ(window->OdaiField()->Text(), "");
    for (int64_t slot = 0; slot <= 9; ++slot)
        EXPECT_TRUE(window->FudaCanvas(slot)->Backdrop().IsNil());
    ASSERT_EQ(MessageWindowCount(), 1);
    EXPECT_EQ(MessageWindow()->Message()->Text(), "ゲーム終了です。\rあなたの総得点は180です。\rあなたの称号は大歌聖です。");

    PressStart();
    EXPECT_EQ(window->Kaisu, 1);
    EXPECT_EQ((*window->FudaNum)(0), 0);
}

TEST_F(GameplayTest, UnansweredTenthRoundEndsAtTheNextPress)
{
    for (int round = 1; round <= 9; ++round)
        PlayRightRound(11.0);
    PressStart();
    clock->Advance(3.0);
    PressStart();
    ASSERT_EQ(MessageWindowCount(), 1);
    EXPECT_EQ(MessageWindow()->Message()->Text(), "ゲーム終了です。\rあなたの総得点は81です。\rあなたの称号は六歌仙です。");
    EXPECT_EQ(window->KaisuField()->Text(), "1");
    EXPECT_EQ(window->TotalPoint, 0);
    EXPECT_TRUE(window->GameStarted);
    EXPECT_EQ(window->FudaCanvas(0)->Backdrop(), CardPictureOfPoem(0));
}

TEST_F(GameplayTest, BestTotalFollowsTheRunningTotalAndNeverFalls)
{
    for (int round = 1; round <= 4; ++round)
        PlayRightRound(5.0);
    EXPECT_EQ(window->HighScore, 60);
    PressStart();
    clock->Advance(25.0);
    PressCard(RightSlot());
    EXPECT_EQ(window->TotalPoint, 55);
    EXPECT_EQ(window->HighScore, 60);
    EXPECT_EQ(window->HighScoreField()->Text(), "60");
}

TEST_F(GameplayTest, MessageWindowIsReplacedNeverDoubled)
{
    for (int round = 1; round <= 10; ++round)
        PlayRightRound(19.5);
    ASSERT_EQ(MessageWindowCount(), 1);
    for (int round = 1; round <= 10; ++round)
        PlayRightRound(9.0);
    EXPECT_EQ(MessageWindowCount(), 1);
    EXPECT_EQ(MessageWindow()->Message()->Text(), "ゲーム終了です。\rあなたの総得点は110です。\rあなたの称号は大歌聖です。");

    MessageWindow()->OKButton()->Push();
    EXPECT_EQ(MessageWindowCount(), 0);
    for (int round = 1; round <= 10; ++round)
        PlayRightRound(20.5);
    ASSERT_EQ(MessageWindowCount(), 1);
    EXPECT_EQ(MessageWindow()->Message()->Text(), "ゲーム終了です。\rあなたの総得点は0です。\rあなたの称号は詠み人知らずです。");
}

TEST_F(GameplayTest, TheMessageOpensCentredOverTheMainWindowWithinItsLimits)
{
    for (int round = 1; round <= 10; ++round)
        PlayRightRound(5.0);
    ASSERT_EQ(MessageWindowCount(), 1);
    auto* message = &MessageWindow()->Native();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(message));

    EXPECT_EQ(message->frameGeometry().center(), window->Native().frameGeometry().center());
    EXPECT_EQ(MessageWindow()->Native().Content()->size(), QSize(388, 100));
    EXPECT_EQ(message->minimumSize(), QSize(64, 64));
    EXPECT_EQ(message->maximumSize(), QSize(32000, 32000));
    EXPECT_FALSE(message->windowFlags().testFlag(Qt::CustomizeWindowHint)) << "every title-bar button";
}

TEST_F(GameplayTest, TickKeepsTheScoreFieldsInStep)
{
    PlayRightRound(4.5);
    clock->Advance(3.0);
    Tick();
    EXPECT_EQ(window->TimeField()->Text(), "4.5");
    EXPECT_EQ(window->ScoreFiled()->Text(), "15");
    EXPECT_EQ(window->TotalScoreField()->Text(), "15");
    EXPECT_EQ(window->OdaiField()->Text(), Prompt());
}

TEST_F(GameplayTest, FudaIgnoresANumberThatIsNoPoem)
{
    PressStart();
    auto before = window->FudaCanvas(4)->Backdrop();
    for (int64_t notAPoem : { 100, -1 }) {
        (*window->FudaNum)(4) = notAPoem;
        window->Fuda(4);
        EXPECT_EQ(window->FudaCanvas(4)->Backdrop(), before);
    }
}
