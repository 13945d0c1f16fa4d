// Failures on the road to the run loop end with the framework's report and a
// non-zero exit status. Each breaks one class on purpose by registering its
// record first (a class record is built once per process, so these need a
// process of their own, as ctest gives them).
#include <gtest/gtest.h>

#include "app/Startup.h"
#include "runtime/ClassRecord.h"
#include "runtime/Runtime.h"
#include "ui/MenuItem.h"
#include "ui/Canvas.h"
#include "ui/Window.h"

namespace {

void FailToInitialize(Object&)
{
    throw OutOfBoundsException("out of memory for the object");
}

// Registers a record under the class's name whose field initialiser fails,
// unless the class was already built in this process.
bool BreakClass(const char* className, const ClassRecord& parent)
{
    if (RuntimeFindClass(className))
        return false;
    static const ClassRecord* parentRecord;
    parentRecord = &parent;
    RuntimeClassRecord(className, [] {
        ClassRecord record;
        record.parent = parentRecord;
        record.initializer = &FailToInitialize;
        return record;
    });
    return true;
}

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

}

TEST(StartupFaultTest, ExceptionWhileTheMenuBarIsBuiltOpensNoWindow)
{
    if (!BreakClass("QuitMenuItem", MenuItem::StaticClassInfo()))
        GTEST_SKIP() << "needs a process of its own";
    std::string report;
    auto status = RunProgramCapturingReport(report);
    EXPECT_NE(status, 0);
    EXPECT_NE(report.find("OutOfBoundsException"), std::string::npos) << report;
    EXPECT_TRUE(RuntimeLiveWindows().empty());
}

TEST(StartupFaultTest, ExceptionWhileTheMainWindowIsBuiltEndsTheRun)
{
    if (!BreakClass("KarutaWindow.FudaCanvas", Canvas::StaticClassInfo()))
        GTEST_SKIP() << "needs a process of its own";
    std::string report;
    auto status = RunProgramCapturingReport(report);
    EXPECT_NE(status, 0);
    EXPECT_NE(report.find("OutOfBoundsException"), std::string::npos) << report;
}
