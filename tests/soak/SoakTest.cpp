// A long random run of the real main window: start presses, card and frame
// presses, ticks, a clock that jumps both ways, and the message window's OK.
// After every event the game's invariants must hold.
#include "GameFixture.h"

#include <QApplication>
#include <QWidget>
#include <QMouseEvent>
#include <cstdlib>
#include <random>

#include "app/MessageWindow.h"
#include "game/GameRules.h"
#include "runtime/Text.h"

namespace {

int64_t EventCount()
{
    if (const char* count = std::getenv("KARUTA_SOAK_EVENTS"))
        return std::strtoll(count, nullptr, 10);
    return 1'000'000;
}

void PressFrameCorner(const Ref<Canvas>& frame)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(frame->NativeWidget(), &press);
}

class SoakTest : public GameFixture {
protected:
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

TEST_F(SoakTest, InvariantsHoldOverALongRandomRun)
{
    const auto count = EventCount();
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
    }
    RecordProperty("games", gamesEnded);
    EXPECT_GT(gamesEnded, 0);
}

}
