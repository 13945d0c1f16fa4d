// A long random run of the real main window: start presses, card and frame
// presses, ticks, a clock that jumps both ways, and the message window's OK.
// After every event the game's invariants must hold, and the event loop runs
// as it would between two inputs, so that closed windows and posted events are
// released; once warmed up, the number of live windows, widgets and framework
// objects stays where it was.
#include "GameFixture.h"

#include <QApplication>
#include <QWidget>
#include <QMouseEvent>
#include <cstdlib>
#include <ostream>
#include <random>

#include "app/MessageWindow.h"
#include "game/CardPictureOfPoem.h"
#include "game/GameRules.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "runtime/Text.h"

namespace {

// Every event repaints the window as the real program would, so the default
// run is kept to a length a test run can afford; a longer one is a setting.
int64_t EventCount()
{
    if (const char* count = std::getenv("KARUTA_SOAK_EVENTS"))
        return std::strtoll(count, nullptr, 10);
    return 200'000;
}

// Live windows, widgets and framework objects, counted with no message on
// screen and nothing waiting in the loop.
struct LiveCounts {
    std::size_t windows;
    int widgets;
    int64_t objects;
    bool operator==(const LiveCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts)
{
    return out << counts.windows << " windows, " << counts.widgets << " widgets, " << counts.objects << " objects";
}

// The loop runs after every few events, at a steady rate: often enough that
// little waits for it, and it repaints what the events changed.
constexpr int64_t kLoopEvery = 10;
// Events before the counts are first taken, and between two countings.
constexpr int64_t kWarmUpEvents = 5000;
constexpr int64_t kCountEvery = 5000;

void PressFrameCorner(const Ref<Canvas>& frame)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(frame->NativeWidget(), &press);
}

class SoakTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Every card picture is held once loaded: load them all before counting.
        for (int64_t poem = 0; poem < 100; ++poem)
            CardPictureOfPoem(poem);
    }
    LiveCounts CountAtRest();

    void CheckInvariants(bool afterStartPress);
    void PressStartAndFollow();
    void PressCardAndFollow(int64_t slot);

    std::mt19937_64 events { 1212 };
    int64_t answeredSum = 0;
    int64_t lastHighScore = 0;
    int gamesEnded = 0;
    // The latest moment the clock has shown since the round started: a clock
    // set back does not take back what a tick already revealed.
    double latestTime = 0;
};

void SoakTest::PressStartAndFollow()
{
    bool endsGame = window->Kaisu >= kRoundsPerGame;
    auto totalBefore = answeredSum;
    PressStart();
    latestTime = clock->Now();
    if (endsGame) {
        ++gamesEnded;
        ASSERT_EQ(MessageWindow()->Message()->Text(), EndOfGameMessage(totalBefore, TitleForTotal(totalBefore)));
        answeredSum = 0;
    }
    CheckInvariants(true);
}

void SoakTest::PressCardAndFollow(int64_t slot)
{
    bool answers = window->GameStarted;
    bool endsGame = answers && window->Kaisu >= kRoundsPerGame;
    PressCard(slot);
    if (answers) {
        answeredSum += window->MyPoint;
        ASSERT_LE(answeredSum, window->HighScore);
    }
    if (endsGame) {
        ++gamesEnded;
        ASSERT_EQ(window->Kaisu, 0);
        ASSERT_EQ(MessageWindow()->Message()->Text(), EndOfGameMessage(answeredSum, TitleForTotal(answeredSum)));
        answeredSum = 0;
    }
    CheckInvariants(false);
}

void SoakTest::CheckInvariants(bool afterStartPress)
{
    if (afterStartPress) {
        ASSERT_GE(window->Kaisu, 1);
        ASSERT_LE(window->Kaisu, kRoundsPerGame);
    }
    ASSERT_EQ(window->TotalPoint, answeredSum);
    ASSERT_GE(window->HighScore, lastHighScore);
    lastHighScore = window->HighScore;
    ASSERT_LE(MessageWindowCount(), 1);
    if (window->GameStarted) {
        auto elapsed = latestTime - window->StartTime;
        auto shown = Len(window->OdaiField()->Text());
        ASSERT_LE(shown, std::max<int64_t>(0, RevealedCharacterCount(elapsed)));
    }
    ASSERT_TRUE(reports.empty()) << reports.front();
}

LiveCounts SoakTest::CountAtRest()
{
    if (MessageWindowCount() == 1)
        MessageWindow()->OKButton()->Push();
    RuntimeProcessPendingEvents();
    return { RuntimeLiveWindows().size(), int(QApplication::allWidgets().size()), RuntimeLiveObjectCount() };
}

TEST_F(SoakTest, InvariantsAndLiveCountsHoldOverALongRandomRun)
{
    const auto count = EventCount();
    LiveCounts warm {};
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int64_t> slot(0, 9);
    std::uniform_real_distribution<double> step(0.0, 3.0);
    for (int64_t event = 0; event < count && !HasFatalFailure(); ++event) {
        auto roll = kind(events);
        if (roll < 12) {
            PressStartAndFollow();
        } else if (roll < 40) {
            PressCardAndFollow(window->GameStarted && roll < 30 ? RightSlot() : slot(events));
        } else if (roll < 45) {
            PressFrameCorner(window->CardCanvas(slot(events)));
            CheckInvariants(false);
        } else if (roll < 75) {
            Tick();
            CheckInvariants(false);
        } else if (roll < 97) {
            clock->Advance(step(events));
            latestTime = std::max(latestTime, clock->Now());
        } else if (roll < 98) {
            clock->Advance(-step(events));
        } else if (MessageWindowCount() == 1) {
            MessageWindow()->OKButton()->Push();
            ASSERT_EQ(MessageWindowCount(), 0);
        }
        if ((event + 1) % kLoopEvery == 0)
            RuntimeProcessPendingEvents();
        if (event + 1 == kWarmUpEvents) {
            warm = CountAtRest();
        } else if (event + 1 > kWarmUpEvents && (event + 1) % kCountEvery == 0) {
            ASSERT_EQ(CountAtRest(), warm) << "after " << event + 1 << " events";
        }
    }
    RecordProperty("games", gamesEnded);
    EXPECT_GT(gamesEnded, 0);
}

}
