#include <QApplication>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/PluginEntrypoints.h"
#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "runtime/FileTypeRegistry.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "support/RunLoopGuard.h"
#include "ui/Application.h"
#include "ui/FrameworkStartup.h"
#include "ui/MenuItem.h"

namespace {

using testing::HasSubstr;

int lateStartupCalls = 0;
int loopLevelAtLateStartup = 0;
int helperCalls = 0;

void QuitFromLateStartup()
{
    ++lateStartupCalls;
    loopLevelAtLateStartup = QThread::currentThread()->loopLevel();
    MakeRef<QuitMenuItem>()->PerformAction();
}

void RaiseFromLateStartup()
{
    ++lateStartupCalls;
    throw NilObjectException("late start-up");
}

std::exception_ptr CountingHelper(GenericRoutine function, void* argument)
{
    ++helperCalls;
    try {
        reinterpret_cast<void (*)(void*)>(function)(argument);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

class StartupRuntime : public testing::Test {
protected:
    void SetUp() override
    {
        RuntimeResetForTesting();
        lateStartupCalls = 0;
        loopLevelAtLateStartup = 0;
        helperCalls = 0;
        quitOnLastWindowClosed_ = QGuiApplication::quitOnLastWindowClosed();
    }
    void TearDown() override
    {
        RuntimeResetForTesting();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
    }

    static void Init()
    {
        static char name[] = "karuta-test";
        static char* arguments[] = { name, nullptr };
        static char* empty[] = { nullptr };
        RuntimeInit(1, arguments, empty, empty);
    }

private:
    bool quitOnLastWindowClosed_ = true;
};

TEST_F(StartupRuntime, InitKeepsTheExistingApplicationAndLeavesQuittingToTheFramework)
{
    auto* existing = QCoreApplication::instance();
    Init();
    EXPECT_EQ(QCoreApplication::instance(), existing);
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(StartupRuntime, InitializersRunInOrderOnceTheFrameworkRecordsExist)
{
    static std::vector<std::string> log;
    log.clear();
    const StaticInitializer initializers[] = {
        { "first", [] { log.push_back(RuntimeFindClass("Canvas") ? "first" : "no records yet"); } },
        { "second", [] { log.push_back("second"); } },
    };
    Init();
    RuntimePerformInitializers(initializers);
    EXPECT_EQ(log, (std::vector<std::string> { "first", "second" }));

    std::vector<const ClassRecord*> records;
    for (auto* name : { "Object", "Application", "Window", "Control", "RectControl", "Canvas", "Label", "TextField",
             "TextArea", "PushButton", "Listbox", "Timer", "MenuItem", "MenuBar", "QuitMenuItem", "FileType",
             "WeakRef", "Picture", "Graphics", "Random", "Date", "_PaneChild" }) {
        records.push_back(RuntimeFindClass(name));
        EXPECT_NE(records.back(), nullptr) << name;
    }

    RuntimePerformInitializers({});
    for (auto* record : records)
        EXPECT_EQ(RuntimeFindClass(record->name), record) << "a second request returns the first record";
}

TEST_F(StartupRuntime, LateStartupRunsOnceInsideTheLoopAndQuitGivesStatusZero)
{
    Init();
    RuntimePerformInitializers({});
    _RuntimeSetExceptionHelper(RoutineEntry(&CountingHelper));
    _RunFrameworkInitialization(RoutineEntry(&QuitFromLateStartup));
    EXPECT_EQ(lateStartupCalls, 0);

    EXPECT_TRUE(RunLoopEndingOnItsOwn());
    RuntimePerformFinalizers();

    EXPECT_EQ(lateStartupCalls, 1);
    EXPECT_GT(loopLevelAtLateStartup, 0);
    EXPECT_EQ(helperCalls, 1) << "program code is called through the installed helper";
    EXPECT_EQ(RuntimeExit(), 0);

    QObject scope;
    QTimer::singleShot(20, &scope, [] { QCoreApplication::exit(0); });
    EXPECT_TRUE(RunLoopEndingOnItsOwn());
    EXPECT_EQ(lateStartupCalls, 1) << "a second loop calls the routine no more";
}

TEST_F(StartupRuntime, AnExceptionInLateStartupIsReportedAndEndsTheLoopWithStatusOne)
{
    Init();
    _RunFrameworkInitialization(RoutineEntry(&RaiseFromLateStartup));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(RunLoopEndingOnItsOwn());
    auto report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(lateStartupCalls, 1);
    EXPECT_THAT(report, HasSubstr("NilObjectException"));
    EXPECT_THAT(report, HasSubstr("late start-up"));
    EXPECT_EQ(RuntimeExit(), 1);
}

TEST_F(StartupRuntime, AfterAReportTheLoopIsNotEntered)
{
    Init();
    testing::internal::CaptureStderr();
    _UnhandledException(std::make_exception_ptr(NilObjectException("early start-up")));
    testing::internal::GetCapturedStderr();
    _RunFrameworkInitialization(RoutineEntry(&QuitFromLateStartup));

    EXPECT_TRUE(RunLoopEndingOnItsOwn());

    EXPECT_EQ(lateStartupCalls, 0);
    EXPECT_EQ(RuntimeExit(), 1);
}

TEST_F(StartupRuntime, ExternalClassRecordsExistInTheirOrderUnderTheirFamilies)
{
    const std::vector<std::string> expected = { "_VariantBoolean", "_VariantCFStringRef", "_VariantColor",
        "_VariantCString", "_VariantCurrency", "_VariantDouble", "_VariantInt32", "_VariantInt64", "_VariantOSType",
        "_VariantPString", "_VariantPtr", "_VariantSingle", "_VariantString", "_VariantStructure", "_VariantText",
        "_VariantUInt32", "_VariantUInt64", "_VariantWindowPtr", "_VariantWString", "FunctionNotFoundException",
        "IllegalCastException", "MessageDialog", "NilObjectException", "OutOfBoundsException",
        "StackOverflowException", "TypeMismatchException", "UnsupportedFormatException", "WeakRef" };
    auto names = RuntimeExternalClassNames();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);

    _RuntimeInitExternalClasses();
    std::vector<const ClassRecord*> records;
    for (auto& name : expected) {
        records.push_back(RuntimeFindClass(name));
        ASSERT_NE(records.back(), nullptr) << name;
    }
    _RuntimeInitExternalClasses();
    for (auto* record : records)
        EXPECT_EQ(RuntimeFindClass(record->name), record);
    EXPECT_EQ(RuntimeFindClass("_VariantInt64")->parent->name, "Variant");
    EXPECT_EQ(RuntimeFindClass("NilObjectException")->parent->name, "RuntimeException");
    EXPECT_EQ(RuntimeFindClass("MessageDialog")->parent->name, "Object");
}

TEST_F(StartupRuntime, BindingThePluginResolvesTheSeparator)
{
    _InitPluginEntrypoints();
    auto* separator = RuntimeFindClass("Separator");
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->parent->name, "RectControl");
}

TEST_F(StartupRuntime, ResetForgetsAppObjectReportAndFileTypes)
{
    auto application = MakeRef<Application>();
    _RuntimeRegisterAppObject(application);
    EXPECT_EQ(RuntimeAppObject(), application);
    RuntimeRegisterFileType("text", "V*ev", "TEXT", "", "");
    testing::internal::CaptureStderr();
    _UnhandledException(std::make_exception_ptr(NilObjectException("x")));
    testing::internal::GetCapturedStderr();

    RuntimeResetForTesting();

    EXPECT_TRUE(RuntimeAppObject().IsNil());
    EXPECT_EQ(application->ReferenceCount(), 1);
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_TRUE(RuntimeRegisteredFileTypes().empty());
}

}
