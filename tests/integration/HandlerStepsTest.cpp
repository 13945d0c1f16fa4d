// Every step of the game's handlers and of the message window, each handler in
// one test of its whole list of effects. Before it runs, every field it writes
// holds a text that no step writes and every value it sets differs from the
// one it should leave, so a step left out or changed shows. A failure at a
// chosen step then shows that the steps before it are done and the later ones
// are not, and that the card press drops its failures while the round start
// and the tick pass theirs on. The slots' pictures are watched from a process
// of their own, where nothing has loaded a picture yet.

#include "GameFixture.h"

#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QWidget>

#include <exception>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BrokenClass.h"
#include "ProcessOfItsOwn.h"
#include "app/MessageWindow.h"
#include "game/CardPictureOfPoem.h"
#include "game/Pictures.h"
#include "graphics/TestSeams.h"
#include "runtime/Exceptions.h"
#include "runtime/Text.h"
#include "services/Random.h"
#include "services/TestSeams.h"
#include "ui/QtWindow.h"

namespace {

// What a field shows when no step has written it.
constexpr const char* kStale = "stale";

class FailingClock : public ClockSource {
public:
    explicit FailingClock(std::exception_ptr failure)
        : failure_(std::move(failure))
    {
    }
    double Now() override { std::rethrow_exception(failure_); }

private:
    std::exception_ptr failure_;
};

class FailingRandom : public RandomSource {
public:
    uint64_t Next() override { throw NilObjectException("no random source"); }
};

class HandlerStepsTest : public GameFixture {
protected:
    void TearDown() override
    {
        RuntimeSetPictureLoader({});
        GameFixture::TearDown();
    }

    void MarkEveryFieldStale()
    {
        for (auto field :
            { window->ScoreFiled(), window->TotalScoreField(), window->TimeField(), window->KaisuField(), window->HighScoreField() })
            field->SetText(kStale);
        window->OdaiField()->SetText(kStale);
        window->ShogoText()->SetText(kStale);
    }
    std::vector<int64_t> Dealt() const
    {
        std::vector<int64_t> poems;
        for (int64_t slot = 0; slot <= 9; ++slot)
            poems.push_back((*window->FudaNum)(slot));
        return poems;
    }
    // Takes the reports made so far, which TearDown would count as failures.
    std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }
};

std::vector<int64_t> PoemsOfRound(int64_t round)
{
    std::vector<int64_t> poems;
    for (int64_t slot = 0; slot <= 9; ++slot)
        poems.push_back(10 * (round - 1) + slot);
    return poems;
}

}

// The round start's steps, after an answered round and with the deal order
// table scrambled.
TEST_F(HandlerStepsTest, TheRoundStartDoesEachOfItsSteps)
{
    PlayRightRound(2.0);
    ASSERT_EQ(Mark(), "circle");
    for (int64_t j = 0; j <= 99; ++j)
        (*window->r)(j) = 99 - j;
    MarkEveryFieldStale();
    clock->Advance(7.5);

    PressStart();
    EXPECT_EQ(Mark(), "nothing");
    EXPECT_EQ(window->OdaiField()->Text(), "");
    EXPECT_TRUE(window->GameStarted);
    EXPECT_EQ(window->StartTime, clock->Now());
    EXPECT_EQ(window->Kaisu, 2);
    EXPECT_EQ(window->KaisuField()->Text(), "2");
    for (int64_t j = 0; j <= 99; ++j)
        ASSERT_EQ((*window->r)(j), j);
    EXPECT_EQ(Dealt(), PoemsOfRound(2));
    for (int64_t slot = 0; slot <= 9; ++slot)
        EXPECT_EQ(window->FudaCanvas(slot)->Backdrop(), CardPictureOfPoem(10 + slot));
    RightSlot(); // fails when the prompt is no poem of the deal
    EXPECT_EQ(window->TotalPoint, 18);
    EXPECT_EQ(MessageWindowCount(), 0);
    EXPECT_EQ(window->ScoreFiled()->Text(), kStale);
}

// The round start: the prompt is drawn at random among the ten slots.
TEST_F(HandlerStepsTest, ThePromptIsDrawnFromEveryOneOfTheTenSlots)
{
    std::set<int64_t> drawn;
    for (int press = 0; press < 100; ++press) {
        PressStart();
        drawn.insert(RightSlot());
    }
    EXPECT_EQ(drawn.size(), 10u);
}

// The end of game comes at 10 rounds or more, from either handler.
TEST_F(HandlerStepsTest, TheGameEndsWhenTenOrMoreRoundsWereStarted)
{
    struct Case {
        bool byPress;
        int64_t rounds;
        bool ends;
    };
    for (auto [byPress, rounds, ends] : { Case { true, 9, false }, Case { true, 10, true }, Case { true, 11, true },
             Case { false, 9, false }, Case { false, 10, true }, Case { false, 11, true } }) {
        PressStart();
        window->Kaisu = rounds;
        if (byPress)
            PressStart();
        else
            PressCard(WrongSlot());
        EXPECT_EQ(MessageWindowCount(), ends ? 1 : 0) << (byPress ? "press" : "click") << " after " << rounds;
        if (MessageWindowCount() > 0)
            MessageWindow()->Close();
    }
}

struct PressCase {
    const char* name;
    bool right;
    double seconds;
    const char* mark;
    const char* timeText;
    int64_t points;
    // The best total before the press is 45, the total 40.
    int64_t highScore;
    const char* highScoreText;
};

class CardPressStepsTest : public HandlerStepsTest, public testing::WithParamInterface<PressCase> { };

// Every step of a card press.
TEST_P(CardPressStepsTest, ThePressDoesEachOfItsSteps)
{
    auto press = GetParam();
    PressStart();
    window->TotalPoint = 40;
    window->HighScore = 45;
    window->Seikai = !press.right;
    MarkEveryFieldStale();
    clock->Advance(press.seconds);

    EXPECT_FALSE(PressCard(press.right ? RightSlot() : WrongSlot()));
    EXPECT_EQ(window->Seikai, press.right);
    EXPECT_EQ(window->OKtime, clock->Now());
    EXPECT_EQ(window->MyTime, press.seconds);
    EXPECT_EQ(window->OdaiField()->Text(), Prompt());
    EXPECT_FALSE(window->GameStarted);
    EXPECT_EQ(Mark(), press.mark);
    EXPECT_EQ(window->MyPoint, press.points);
    EXPECT_EQ(window->TimeField()->Text(), press.timeText);
    EXPECT_EQ(window->ScoreFiled()->Text(), Str(press.points));
    EXPECT_EQ(window->TotalPoint, 40 + press.points);
    EXPECT_EQ(window->TotalScoreField()->Text(), Str(40 + press.points));
    EXPECT_EQ(window->HighScore, press.highScore);
    EXPECT_EQ(window->HighScoreField()->Text(), press.highScoreText);
    EXPECT_EQ(window->Kaisu, 1);
    EXPECT_EQ(MessageWindowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, CardPressStepsTest,
    testing::Values(PressCase { "RightAtOnce", true, 0.25, "circle", "0.25", 19, 59, "59" },
        PressCase { "RightAfterFiveSeconds", true, 5.75, "circle", "5.75", 14, 54, "54" },
        PressCase { "RightReachingTheBest", true, 15.0, "circle", "15", 5, 45, "45" },
        PressCase { "RightAfterNineteenSeconds", true, 19.5, "circle", "19.5", 0, 45, kStale },
        PressCase { "RightTooLate", true, 25.25, "circle", "25.25", -5, 45, kStale },
        PressCase { "Wrong", false, 3.0, "cross", "3", 0, 45, kStale }),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// The tick: with a round running the tick reveals the prompt by the clock;
// with or without, it rewrites the time and both score fields.
TEST_F(HandlerStepsTest, TheTickDoesEachOfItsSteps)
{
    for (bool running : { true, false }) {
        PressStart();
        clock->Advance(1.5);
        if (!running)
            PressCard(WrongSlot());
        double okTime = window->OKtime;
        window->MyPoint = 7;
        window->TotalPoint = 33;
        MarkEveryFieldStale();
        clock->Advance(2.0);

        Tick();
        SCOPED_TRACE(running ? "round running" : "no round running");
        EXPECT_EQ(window->GameStarted, running);
        EXPECT_EQ(window->OKtime, running ? clock->Now() : okTime);
        EXPECT_EQ(window->MyTime, running ? 3.5 : 1.5);
        EXPECT_EQ(window->OdaiField()->Text(), running ? Left(Prompt(), 3) : kStale);
        EXPECT_EQ(window->TimeField()->Text(), running ? "3.5" : "1.5");
        EXPECT_EQ(window->ScoreFiled()->Text(), "7");
        EXPECT_EQ(window->TotalScoreField()->Text(), "33");
        EXPECT_EQ(window->KaisuField()->Text(), kStale);
    }
}

// A card is right when the poem dealt into it is the prompt's, whichever slot
// it lies in.
TEST_F(HandlerStepsTest, EveryCardIsJudgedByThePoemDealtIntoIt)
{
    for (int64_t pressed = 0; pressed <= 9; ++pressed) {
        PressStart();
        window->OdaiNum = (*window->FudaNum)(4);
        window->Seikai = pressed != 4;
        PressCard(pressed);
        EXPECT_EQ(window->Seikai, pressed == 4) << "slot " << pressed;
    }
}

// Every step of the end of a game, from the press that answers round ten, and what
// the end of a game leaves as it is. The message window is there already,
// hidden and with an old text: the end of game fills it and shows it.
TEST_F(HandlerStepsTest, TheEndOfGameDoesEachOfItsSteps)
{
    auto message = MessageWindow();
    message->Message()->SetText(kStale);
    message->Hide();
    PressStart();
    window->Kaisu = 10;
    window->TotalPoint = 57;
    clock->Advance(4.0);
    auto startTime = window->StartTime;
    auto dealt = Dealt();
    auto prompt = window->OdaiNum;
    MarkEveryFieldStale();

    PressCard(WrongSlot());
    EXPECT_EQ(window->Kaisu, 0);
    for (int64_t slot = 0; slot <= 9; ++slot) {
        EXPECT_TRUE(window->FudaCanvas(slot)->Backdrop().IsNil());
        EXPECT_EQ(window->CardCanvas(slot)->Backdrop(), Green());
    }
    EXPECT_EQ(window->OdaiField()->Text(), "");
    EXPECT_EQ(window->shogo, "右大臣");
    ASSERT_EQ(MessageWindowCount(), 1);
    EXPECT_EQ(MessageWindow(), message);
    EXPECT_EQ(message->Message()->Text(), "ゲーム終了です。\rあなたの総得点は57です。\rあなたの称号は右大臣です。");
    EXPECT_TRUE(message->Native().isVisible());
    EXPECT_EQ(window->ShogoText()->Text(), "右大臣");
    EXPECT_EQ(window->TotalPoint, 0);
    // Left as they are.
    EXPECT_EQ(window->HighScore, 57);
    EXPECT_EQ(window->MyPoint, 0);
    EXPECT_FALSE(window->GameStarted);
    EXPECT_EQ(window->StartTime, startTime);
    EXPECT_EQ(Dealt(), dealt);
    EXPECT_EQ(window->OdaiNum, prompt);
    EXPECT_EQ(Mark(), "cross");
    EXPECT_EQ(window->KaisuField()->Text(), kStale);
    EXPECT_EQ(window->TotalScoreField()->Text(), "57");
}

// The message window as its records and handlers build it.
TEST_F(HandlerStepsTest, TheMessageWindowIsBuiltFromItsRecordsAndClosesWithOK)
{
    window->Kaisu = 10;
    PressStart();
    ASSERT_EQ(MessageWindowCount(), 1);
    auto message = MessageWindow();
    EXPECT_EQ(MessageWindow(), message);
    EXPECT_EQ(message->Title(), "");
    EXPECT_EQ(message->Native().Content()->size(), QSize(388, 100));
    auto label = message->Message();
    EXPECT_EQ(label->NativeWidget()->geometry(), QRect(20, 14, 348, 52));
    EXPECT_TRUE(label->MultiLine());
    EXPECT_EQ(label->Text(), "ゲーム終了です。\rあなたの総得点は0です。\rあなたの称号は詠み人知らずです。");
    auto ok = message->OKButton();
    EXPECT_EQ(ok->NativeWidget()->geometry(), QRect(240, 71, 69, 22));
    EXPECT_EQ(ok->Caption(), "OK");

    ok->Push();
    EXPECT_EQ(MessageWindowCount(), 0);
    window->Kaisu = 10;
    window->TotalPoint = 31;
    PressStart();
    ASSERT_EQ(MessageWindowCount(), 1);
    EXPECT_EQ(MessageWindow()->Message()->Text(), "ゲーム終了です。\rあなたの総得点は31です。\rあなたの称号は中納言です。");
}

// A failure in the end of game: the press that answers round ten drops it
// with the steps before it done; the round start passes it on and stops.
TEST_F(HandlerStepsTest, AFailingEndOfGameStopsAtItsFailingStep)
{
    for (bool byPress : { false, true }) {
        SCOPED_TRACE(byPress ? "round start" : "card press");
        PressStart();
        if (byPress)
            PressCard(WrongSlot());
        window->Kaisu = 10;
        window->TotalPoint = 57;
        auto dealt = Dealt();
        MarkEveryFieldStale();
        clock->Advance(1.0);
        {
            BrokenClass noMessageWindow(MessageWindowClass::StaticClassInfo());
            if (byPress)
                PressStart();
            else
                PressCard(WrongSlot());
        }
        auto failures = TakeReports();
        ASSERT_EQ(failures.size(), byPress ? 1u : 0u);
        if (byPress) {
            EXPECT_NE(failures[0].find("OutOfBoundsException"), std::string::npos) << failures[0];
            EXPECT_TRUE(window->GameStarted);
            EXPECT_EQ(window->StartTime, clock->Now());
            EXPECT_EQ(Mark(), "nothing");
            EXPECT_EQ(Dealt(), dealt);
        } else {
            EXPECT_EQ(window->HighScore, 57);
            EXPECT_EQ(window->HighScoreField()->Text(), "57");
            EXPECT_EQ(Mark(), "cross");
        }
        EXPECT_EQ(window->Kaisu, 0);
        for (int64_t slot = 0; slot <= 9; ++slot)
            EXPECT_TRUE(window->FudaCanvas(slot)->Backdrop().IsNil());
        EXPECT_EQ(window->OdaiField()->Text(), "");
        EXPECT_EQ(window->shogo, "右大臣");
        EXPECT_EQ(MessageWindowCount(), 0);
        EXPECT_EQ(window->ShogoText()->Text(), kStale);
        EXPECT_EQ(window->TotalPoint, 57);
        EXPECT_EQ(window->KaisuField()->Text(), kStale);
        window->Kaisu = 0;
    }
}

// Failures inside the handlers' own steps: the card press drops them, whatever
// they are, the round start and the tick pass them on; each stops at the
// failing step.
TEST_F(HandlerStepsTest, EachHandlerStopsAtItsFailingStep)
{
    PressStart();
    auto prompt = window->OdaiNum;
    MarkEveryFieldStale();
    clock->Advance(3.0);
    RuntimeSetClockSource(std::make_shared<FailingClock>(std::make_exception_ptr(NilObjectException("no clock"))));
    Tick();
    EXPECT_EQ(TakeReports().size(), 1u) << "the tick";
    EXPECT_EQ(window->TimeField()->Text(), kStale);

    // The framework's own, the standard library's, and one of neither kind.
    for (auto failure : { std::make_exception_ptr(NilObjectException("no clock")),
             std::make_exception_ptr(std::bad_alloc()), std::make_exception_ptr(42) }) {
        SCOPED_TRACE(DescribeException(failure));
        RuntimeSetClockSource(std::make_shared<FailingClock>(failure));
        window->Seikai = false;
        EXPECT_FALSE(PressCard(RightSlot()));
        EXPECT_TRUE(TakeReports().empty()) << "the card press reported its failure";
        EXPECT_TRUE(window->Seikai);
        EXPECT_EQ(window->OKtime, 0.0);
        EXPECT_TRUE(window->GameStarted);
        EXPECT_EQ(window->OdaiField()->Text(), kStale);
        EXPECT_EQ(Mark(), "nothing");
    }
    RuntimeSetClockSource(clock);

    RuntimeSetRandomSource(std::make_shared<FailingRandom>());
    PressStart();
    EXPECT_EQ(TakeReports().size(), 1u) << "the round start";
    EXPECT_EQ(window->KaisuField()->Text(), "2");
    EXPECT_EQ(Dealt(), PoemsOfRound(2));
    EXPECT_EQ(window->OdaiNum, prompt);
}

// The window opens in the test, once it has put its picture loader in place.
class SlotPicturesTest : public HandlerStepsTest {
protected:
    void SetUp() override { }
};

// The slots' pictures, from a process where no picture is held yet, with
// pictures whose four quarters have four colours: one green cloth for all
// twenty canvases, the cards of each deal, every picture stretched over its
// canvas, and nothing loaded twice. The cards' quarters come in the reverse
// order of the cloth's, as a card that paints nothing shows its frame's cloth.
TEST_F(SlotPicturesTest, TheSlotsShowTheirPicturesStretchedAndLoadEachOnce)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    std::vector<std::string> asked;
    const std::vector<QColor> clothColours { Qt::yellow, Qt::blue, Qt::cyan, Qt::magenta };
    const std::vector<QColor> cardColours(clothColours.rbegin(), clothColours.rend());
    auto quarters = [](const std::vector<QColor>& colours) {
        QImage image(140, 320, QImage::Format_RGB32);
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 140; ++x)
                image.setPixelColor(x, y, colours[(y < 160 ? 0 : 2) + (x < 70 ? 0 : 1)]);
        }
        return image;
    };
    const QImage clothImage = quarters(clothColours), cardImage = quarters(cardColours);
    RuntimeSetPictureLoader([&](const std::string& name) -> Ref<Picture> {
        asked.push_back(name);
        return MakeRef<Picture>(name == "Green.bmp" ? clothImage : cardImage);
    });
    HandlerStepsTest::SetUp();
    // The four quarters of what the player sees of a canvas, each sampled
    // near the middle of its own quarter or, for a frame, in its corner.
    auto shows = [&](const Ref<Canvas>& canvas, int inset, const std::vector<QColor>& colours) {
        QRect area(int(canvas->Left()), int(canvas->Top()), int(canvas->Width()), int(canvas->Height()));
        QImage shot = window->Native().Content()->grab(area).toImage();
        int w = shot.width(), h = shot.height();
        std::vector<QColor> seen;
        for (QPoint at : { QPoint(inset, inset), QPoint(w - 1 - inset, inset), QPoint(inset, h - 1 - inset),
                 QPoint(w - 1 - inset, h - 1 - inset) })
            seen.push_back(shot.pixelColor(at));
        return seen == colours;
    };

    EXPECT_EQ(asked, std::vector<std::string> { "Green.bmp" });
    auto cloth = Green();
    for (int64_t slot = 0; slot <= 9; ++slot) {
        EXPECT_EQ(window->CardCanvas(slot)->Backdrop(), cloth);
        EXPECT_EQ(window->FudaCanvas(slot)->Backdrop(), cloth);
        EXPECT_TRUE(shows(window->CardCanvas(slot), 2, clothColours)) << "frame " << slot;
        EXPECT_TRUE(shows(window->FudaCanvas(slot), 17, clothColours)) << "card " << slot;
    }

    std::vector<std::string> firstGame { "Green.bmp" };
    std::vector<Ref<Picture>> cards;
    for (int64_t round = 1; round <= 10; ++round) {
        PlayRightRound(1.0);
        for (int64_t slot = 0; slot <= 9; ++slot) {
            firstGame.push_back("karuta" + std::to_string(10 * (round - 1) + slot) + ".bmp");
            if (round < 10)
                cards.push_back(window->FudaCanvas(slot)->Backdrop());
        }
    }
    EXPECT_EQ(asked, firstGame);
    PressStart();
    for (int64_t slot = 0; slot <= 9; ++slot) {
        EXPECT_EQ(window->FudaCanvas(slot)->Backdrop(), cards[slot]);
        EXPECT_EQ(window->CardCanvas(slot)->Backdrop(), cloth);
        EXPECT_TRUE(shows(window->FudaCanvas(slot), 17, cardColours)) << "card " << slot;
    }
    EXPECT_EQ(asked, firstGame);
}

// An exception while a card loads stops the deal at that slot, which keeps its
// cloth; the slots before it show their cards, the later ones keep their cloth
// and their old poem numbers, and the round start passes the exception on. The
// next deal of that poem loads again.
TEST_F(SlotPicturesTest, AnExceptionWhileACardLoadsStopsTheDealAtItsSlot)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    bool raising = true;
    RuntimeSetPictureLoader([&](const std::string& name) {
        if (raising && name == "karuta3.bmp")
            throw UnsupportedFormatException("karuta3.bmp");
        return LoadPictureFromResources(name);
    });
    HandlerStepsTest::SetUp();
    auto cloth = Green();

    PressStart();
    auto failures = TakeReports();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("UnsupportedFormatException"), std::string::npos) << failures[0];
    EXPECT_EQ(Dealt(), (std::vector<int64_t> { 0, 1, 2, 3, 0, 0, 0, 0, 0, 0 }));
    for (int64_t slot = 0; slot <= 9; ++slot)
        EXPECT_EQ(window->FudaCanvas(slot)->Backdrop(), slot < 3 ? CardPictureOfPoem(slot) : cloth) << slot;
    EXPECT_EQ(window->KaisuField()->Text(), "1");

    raising = false;
    window->Kaisu = 10;
    PressStart();
    EXPECT_EQ(window->FudaCanvas(3)->Backdrop(), CardPictureOfPoem(3));
    EXPECT_FALSE(window->FudaCanvas(3)->Backdrop().IsNil());
}
