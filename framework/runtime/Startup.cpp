// The framework's start-up, run loop and shut-down.
#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "runtime/FileTypeRegistry.h"
#include "runtime/Runtime.h"
#include "runtime/RuntimeState.h"
#include "runtime/TestSeams.h"

namespace {

void CallLateStartup()
{
    auto routine = std::exchange(TheRuntime().lateStartup, nullptr);
    if (routine)
        RuntimeInvokeProgramCode([routine] { reinterpret_cast<void (*)()>(routine)(); });
}

}

void RuntimeSetFrameworkClasses(std::span<const ClassRecordBuilder> builders)
{
    TheRuntime().frameworkClasses = builders;
}

void RuntimePerformInitializers(std::span<const StaticInitializer> programInitializers)
{
    for (auto buildRecord : TheRuntime().frameworkClasses)
        buildRecord();
    for (auto& initializer : programInitializers)
        initializer.run();
}

void RuntimePerformFinalizers()
{
    // Windows closed during the last events are released before the exit.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int32_t RuntimeExit()
{
    return TheRuntime().exitStatus;
}

// The framework version the program was built for: accepted, and nothing
// depends on it yet.
void RuntimeSetTargetVersion(int64_t /*version*/)
{
}

void _RunFrameworkInitialization(GenericRoutine lateStartup)
{
    TheRuntime().lateStartup = lateStartup;
}

void _RuntimeRun()
{
    if (TheRuntime().reportedUnhandledException || !QCoreApplication::instance())
        return;
    // The late start-up runs as the loop's first event; a loop that ends
    // before it takes the pending call with it.
    QObject loopScope;
    if (TheRuntime().lateStartup)
        QTimer::singleShot(0, &loopScope, &CallLateStartup);
    QCoreApplication::exec();
}

void RuntimeProcessPendingEvents()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RuntimeResetForTesting()
{
    TheRuntime() = RuntimeState {};
    // The file types a run registered go with it.
    std::vector<std::string> registered;
    for (auto& type : RuntimeRegisteredFileTypes())
        registered.push_back(type.name);
    for (auto& name : registered)
        RuntimeDeregisterFileType(name);
}
