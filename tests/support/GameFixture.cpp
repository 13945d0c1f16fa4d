#include "GameFixture.h"

#include "game/Pictures.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "services/TestSeams.h"
#include "ui/Window.h"

void GameFixture::SetUp()
{
    RuntimeResetForTesting();
    ForgetHeldPicturesForTesting();
    RuntimeSetClockSource(clock);
    RuntimeSetRandomSource(MakeSeededRandomSource(20261212));
    RuntimeSetUnhandledExceptionReporter(
        [this](std::exception_ptr exception) { reports.push_back(DescribeException(exception)); });
    window = KarutaWindow();
}

void GameFixture::TearDown()
{
    for (auto& live : RuntimeLiveWindows())
        live->Close();
    window.Reset();
    RuntimeSetClockSource(nullptr);
    RuntimeSetRandomSource(nullptr);
    RuntimeSetUnhandledExceptionReporter(nullptr);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

void GameFixture::PressStart()
{
    window->StartButton()->Push();
}

void GameFixture::PressCard(int64_t slot)
{
    auto card = window->FudaCanvas(slot);
    card->MouseDown.Raise(card, 35, 80);
}

void GameFixture::Tick()
{
    window->MyTimer()->_CallAction();
}

int64_t GameFixture::RightSlot() const
{
    for (int64_t slot = 0; slot <= 9; ++slot) {
        if ((*window->FudaNum)(slot) == window->OdaiNum)
            return slot;
    }
    ADD_FAILURE() << "the prompt is in no slot";
    return 0;
}

int64_t GameFixture::WrongSlot() const
{
    return (RightSlot() + 1) % 10;
}

void GameFixture::PlayRightRound(double seconds)
{
    PressStart();
    clock->Advance(seconds);
    PressCard(RightSlot());
}

std::string GameFixture::Prompt() const
{
    return (*window->OdaiString)(window->OdaiNum);
}

int GameFixture::MessageWindowCount() const
{
    int count = 0;
    for (auto& live : RuntimeLiveWindows()) {
        if (live->ClassInfo().name == "MessageWindow.MessageWindow")
            ++count;
    }
    return count;
}
