// The framework's start-up, run loop and shut-down.
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <utility>

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "plugin/PluginEntrypoints.h"
#include "runtime/Delegate.h"
#include "runtime/Runtime.h"
#include "runtime/RuntimeState.h"
#include "runtime/WeakRef.h"
#include "services/Date.h"
#include "services/FileType.h"
#include "services/Random.h"
#include "ui/Application.h"
#include "ui/ApplicationStart.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Listbox.h"
#include "ui/MenuItem.h"
#include "ui/PaneChild.h"
#include "ui/PushButton.h"
#include "ui/TextArea.h"
#include "ui/TextField.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace {

using ClassInfoEntry = const ClassRecord& (*)();

constexpr ClassInfoEntry kFrameworkClasses[] = {
    &Object::StaticClassInfo,
    &Delegate::StaticClassInfo,
    &Application::StaticClassInfo,
    &Window::StaticClassInfo,
    &PaneChildClassInfo,
    &Control::StaticClassInfo,
    &RectControl::StaticClassInfo,
    &Canvas::StaticClassInfo,
    &Label::StaticClassInfo,
    &TextField::StaticClassInfo,
    &TextArea::StaticClassInfo,
    &PushButton::StaticClassInfo,
    &Listbox::StaticClassInfo,
    &Timer::StaticClassInfo,
    &MenuItem::StaticClassInfo,
    &MenuBar::StaticClassInfo,
    &QuitMenuItem::StaticClassInfo,
    &FileType::StaticClassInfo,
    &WeakRef::StaticClassInfo,
    &Picture::StaticClassInfo,
    &Graphics::StaticClassInfo,
    &Random::StaticClassInfo,
    &Date::StaticClassInfo,
};

// QApplication keeps a reference to the argument count for its whole life;
// the application object itself lives until the process exits.
int qtArgumentCount = 0;
QApplication* ownApplication = nullptr;

void CallLateStartup()
{
    auto routine = std::exchange(TheRuntime().lateStartup, nullptr);
    if (routine)
        RuntimeInvokeProgramCode([routine] { reinterpret_cast<void (*)()>(routine)(); });
}

}

void RuntimeInit(int argumentCount, char** arguments, char** environment, char** platformStrings)
{
    auto& runtime = TheRuntime();
    runtime.argumentCount = argumentCount;
    runtime.arguments = arguments;
    runtime.environment = environment;
    runtime.platformStrings = platformStrings;
    if (!QCoreApplication::instance()) {
        qtArgumentCount = argumentCount;
        ownApplication = NewApplicationOrExit(qtArgumentCount, arguments);
    }
    // Whether closing the last window quits is the framework's own decision.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void RuntimePerformInitializers(std::span<const StaticInitializer> programInitializers)
{
    for (auto classInfo : kFrameworkClasses)
        classInfo();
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

void RuntimeSetTargetVersion(int64_t version)
{
    TheRuntime().targetVersion = version;
}

int64_t RuntimeTargetVersion()
{
    return TheRuntime().targetVersion;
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

void _RuntimeRegisterAppObject(const Ref<Application>& application)
{
    TheRuntime().application = application;
}

Ref<Application> RuntimeAppObject()
{
    return TheRuntime().application;
}

void _InitPluginEntrypoints()
{
    InitPluginEntrypoints();
    ResolvePluginClasses();
    TheRuntime().pluginBound = true;
}

bool RuntimePluginBound()
{
    return TheRuntime().pluginBound;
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
