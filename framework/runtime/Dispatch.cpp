// How the framework calls program code, and what becomes of an exception that
// escapes it.
#include <QCoreApplication>
#include <cstdio>

#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"
#include "runtime/RuntimeState.h"
#include "runtime/TestSeams.h"

namespace {

void CallStoredFunction(void* argument)
{
    (*static_cast<const std::function<void()>*>(argument))();
}

std::exception_ptr CallCapturingRuntimeExceptions(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

}

RuntimeState& TheRuntime()
{
    static RuntimeState state;
    return state;
}

void _RuntimeSetExceptionHelper(GenericRoutine helper)
{
    TheRuntime().exceptionHelper = reinterpret_cast<ExceptionHelper>(helper);
}

void RuntimeInvokeProgramCode(const std::function<void()>& call)
{
    auto& runtime = TheRuntime();
    if (runtime.reportedUnhandledException)
        return;
    std::exception_ptr escaped;
    // The helper lets anything but a RuntimeException through; nothing may
    // cross the Qt event loop, so the rest is reported here all the same.
    try {
        if (runtime.exceptionHelper) {
            escaped = runtime.exceptionHelper(RoutineEntry(&CallStoredFunction),
                const_cast<void*>(static_cast<const void*>(&call)));
        } else {
            escaped = CallCapturingRuntimeExceptions(call);
        }
    } catch (...) {
        escaped = std::current_exception();
    }
    if (escaped)
        _UnhandledException(escaped);
}

void _UnhandledException(std::exception_ptr exception)
{
    auto& runtime = TheRuntime();
    if (runtime.reporter) {
        runtime.reporter(exception);
        return;
    }
    std::fprintf(stderr, "Unhandled exception: %s\n", DescribeException(exception).c_str());
    std::fflush(stderr);
    runtime.reportedUnhandledException = true;
    runtime.exitStatus = 1;
    if (QCoreApplication::instance())
        QCoreApplication::exit(1);
}

void RuntimeSetUnhandledExceptionReporter(std::function<void(std::exception_ptr)> reporter)
{
    TheRuntime().reporter = std::move(reporter);
}

void RuntimeQuit()
{
    if (QCoreApplication::instance())
        QCoreApplication::exit(TheRuntime().exitStatus);
}
