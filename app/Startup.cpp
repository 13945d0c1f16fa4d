#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/StaticInitializers.h"
#include "plugin/PluginEntrypoints.h"
#include "runtime/Exceptions.h"
#include "runtime/NewObject.h"
#include "runtime/Runtime.h"
#include "ui/FrameworkStartup.h"
#include "window/KarutaWindow.h"

namespace Startup {

int main(int argumentCount, char** arguments, char** environment, char** platformStrings)
{
    // An exception left pending by any step ends the sequence; it is a
    // failure, so the status says so.
    try {
        RuntimeInit(argumentCount, arguments, environment, platformStrings);
        RuntimePerformInitializers(ProgramStaticInitializers());
        _Main();
        RuntimePerformFinalizers();
        return RuntimeExit();
    } catch (...) {
        return 1;
    }
}

void _Main()
{
    try {
        auto helper = RuntimeCreateDelegate(nullptr, RoutineEntry(&_CallFunctionWithExceptionHandling), Nil,
            "( Ptr, Ptr ) as Object", false);
        _RuntimeSetExceptionHelper(helper->Entry());
        helper.Reset();
        RuntimeSetTargetVersion(kFrameworkVersion);
        _EarlyStartup();
        auto lateStartup = RuntimeCreateDelegate(nullptr, RoutineEntry(&_LateStartup), Nil, "(  )", false);
        _RunFrameworkInitialization(lateStartup->Entry());
        lateStartup.Reset();
        _RuntimeRun();
    } catch (...) {
        // The program has no handler of its own: the framework reports it.
        _UnhandledException(std::current_exception());
    }
}

std::exception_ptr _CallFunctionWithExceptionHandling(GenericRoutine function, void* argument)
{
    auto call = RuntimeCreateDelegate(nullptr, function, Nil, "( Ptr )", false);
    try {
        call->Invoke(argument);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void _EarlyStartup()
{
    Application::_SetSupportsHiDPI(true);
    _RuntimeInitExternalClasses();
    _InitPluginEntrypoints();
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _InitFileTypes()
{
    FileTypes::_Initialize();
}

void _NewAppInstance()
{
    auto application = RuntimeNewObject<App>();
    application->Constructor();
    application->SetMenuBar(MenuBar1());
    _RuntimeRegisterAppObject(application);
}

void _ApplicationAddMenuHandlers() { }

void _LateStartup()
{
    _MakeDefaultView();
}

void _MakeDefaultView()
{
    KarutaWindow();
}

}
