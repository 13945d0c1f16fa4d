#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "app/MenuBar1.h"
#include "app/MessageWindow.h"
#include "app/Startup.h"
#include "runtime/ClassRecord.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "services/FileType.h"
#include "ui/Application.h"
#include "ui/QtWindow.h"
#include "ui/Window.h"
#include "window/KarutaWindow.h"

namespace {

// Runs the program's whole start-up in this process; `whenOpen` runs once
// the main window is live, and must end the run loop.
int RunProgram(std::function<void(const Ref<Window>&)> whenOpen)
{
    RuntimeResetForTesting();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto window = _GetImplicitWindow("KarutaWindow.KarutaWindow")) {
            poll.stop();
            whenOpen(window);
        }
    });
    poll.start();
    char name[] = "karuta";
    char* arguments[] = { name, nullptr };
    char* environment[] = { nullptr };
    char* platformStrings[] = { nullptr };
    return Startup::main(1, arguments, environment, platformStrings);
}

}

TEST(StartupTest, RunsUntilQuitAndExitsWithStatusZero)
{
    bool opened = false;
    auto status = RunProgram([&](const Ref<Window>& window) {
        opened = true;
        // Everything early start-up promised exists before the window.
        EXPECT_NE(RuntimeFindClass("KarutaWindow.KarutaWindow"), nullptr);
        EXPECT_NE(RuntimeFindClass("MessageWindow.MessageWindow"), nullptr);
        EXPECT_NE(RuntimeFindClass("Separator"), nullptr);
        EXPECT_TRUE(Application::SupportsHiDPI());
        ASSERT_EQ(RuntimeRegisteredFileTypes().size(), 1u);
        EXPECT_EQ(RuntimeRegisteredFileTypes()[0].name, "text");
        // The application and the main window share the one menu bar.
        EXPECT_EQ(RuntimeAppObject()->MenuBar(), window->MenuBar());
        EXPECT_EQ(window->MenuBar(), MenuBar1());
        MenuBar1()->_Lookup("FileQuit")->PerformAction();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(status, 0);
}

TEST(StartupTest, TheQuitShortcutEndsTheApplicationFromTheMessageWindow)
{
    QObject guard;
    Ref<Window> message;
    bool messageActive = false;
    bool guardFired = false;
    auto status = RunProgram([&](const Ref<Window>&) {
        message = MessageWindow();
        auto* shown = &message->Native();
        shown->activateWindow();
        messageActive = QTest::qWaitForWindowActive(shown);
        QTest::keyClick(shown, Qt::Key_Q, Qt::ControlModifier);
        // Should the key do nothing, the loop still ends, but not by Quit.
        QTimer::singleShot(2000, &guard, [&guardFired] {
            guardFired = true;
            QCoreApplication::exit();
        });
    });
    EXPECT_TRUE(messageActive);
    EXPECT_FALSE(guardFired) << "Ctrl+Q in the message window did not quit";
    EXPECT_EQ(status, 0);
    if (message)
        message->Close();
}

TEST(StartupTest, ClosingTheMainWindowEndsTheApplication)
{
    auto status = RunProgram([](const Ref<Window>& window) { window->Close(); });
    EXPECT_EQ(status, 0);
}

TEST(StartupTest, ExceptionInAHandlerIsReportedAndTheStatusIsNonZero)
{
    testing::internal::CaptureStderr();
    auto status = RunProgram([](const Ref<Window>&) {
        RuntimeInvokeProgramCode([] { throw NilObjectException("no control"); });
    });
    auto report = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(report.find("NilObjectException"), std::string::npos) << report;
}
