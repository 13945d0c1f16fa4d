// Failures on the road to the run loop end with the framework's report and a
// non-zero exit status. Each breaks one class on purpose for the test's
// duration by making its field initialiser fail.
#include <gtest/gtest.h>

#include <utility>

#include "BrokenClass.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"
#include "window/FudaCanvas.h"

namespace {

int RunProgramCapturingReport(std::string& report)
{
    RuntimeResetForTesting();
    char name[] = "karuta";
    char* arguments[] = { name, nullptr };
    char* noStrings[] = { nullptr };
    testing::internal::CaptureStderr();
    auto status = Startup::main(1, arguments, noStrings, noStrings);
    report = testing::internal::GetCapturedStderr();
    return status;
}

// Each run starts as a new process would, with no shared menu bar yet. A
// window left half built by the failure goes, as the process's end would take
// it, and the earlier bar comes back.
class StartupFaultTest : public testing::Test {
protected:
    void SetUp() override { earlierBar = std::exchange(MenuBar1Class::_implicitInstance, Nil); }
    void TearDown() override
    {
        for (auto& live : RuntimeLiveWindows())
            live->Close();
        RuntimeProcessPendingEvents();
        RuntimeResetForTesting();
        MenuBar1Class::_implicitInstance = std::move(earlierBar);
    }

    Ref<MenuBar1Class> earlierBar;
};

}

TEST_F(StartupFaultTest, ExceptionWhileTheMenuBarIsBuiltOpensNoWindow)
{
    BrokenClass broken(QuitMenuItem::StaticClassInfo());
    std::string report;
    auto status = RunProgramCapturingReport(report);
    EXPECT_NE(status, 0);
    EXPECT_NE(report.find("OutOfBoundsException"), std::string::npos) << report;
    EXPECT_TRUE(RuntimeLiveWindows().empty());
}

TEST_F(StartupFaultTest, ExceptionWhileTheMainWindowIsBuiltEndsTheRun)
{
    BrokenClass broken(FudaCanvas::StaticClassInfo());
    std::string report;
    auto status = RunProgramCapturingReport(report);
    EXPECT_NE(status, 0);
    EXPECT_NE(report.find("OutOfBoundsException"), std::string::npos) << report;
}
