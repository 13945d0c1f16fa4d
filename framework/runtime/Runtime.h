#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>

#include "runtime/Delegate.h"

class Application;

// The routine through which the framework calls program code: it calls
// function(argument) and returns the RuntimeException that escaped, if any.
using ExceptionHelper = std::exception_ptr (*)(GenericRoutine function, void* argument);

// One of the program's static initialisers, run by RuntimePerformInitializers
// in the order the program lists them.
struct StaticInitializer {
    const char* name;
    void (*run)();
};

// Start-up and shut-down, in the order the program's main calls them.
void RuntimeInit(int argumentCount, char** arguments, char** environment, char** platformStrings);
void RuntimePerformInitializers(std::span<const StaticInitializer> programInitializers);
void RuntimePerformFinalizers();
int32_t RuntimeExit();

void _RuntimeSetExceptionHelper(GenericRoutine helper);
void RuntimeSetTargetVersion(int64_t version);
int64_t RuntimeTargetVersion();
void _RunFrameworkInitialization(GenericRoutine lateStartup);
void _RuntimeRun();
void _RuntimeInitExternalClasses();
void _InitPluginEntrypoints();
void _RuntimeRegisterAppObject(const Ref<Application>& application);
Ref<Application> RuntimeAppObject();

// The classes whose objects the framework itself creates, in the order
// _RuntimeInitExternalClasses builds their records.
std::span<const char* const> RuntimeExternalClassNames();
// Whether _InitPluginEntrypoints has bound the control plug-in.
bool RuntimePluginBound();

// Runs what the event loop has waiting without waiting for more: posted
// events, then the release of objects whose deletion was deferred. Code that
// drives windows without the loop calls it where the loop would have run.
void RuntimeProcessPendingEvents();

// Asks the run loop to end (the built-in action of the quit menu item).
void RuntimeQuit();

// The framework's default report of an exception nobody handled: the class and
// message go to standard error, the run loop ends and the exit status becomes 1.
void _UnhandledException(std::exception_ptr exception);

// Every call from the framework into program code goes through here: through
// the installed exception helper, and on to _UnhandledException when a
// RuntimeException escapes. Once a report has been made, no further program
// code is called.
void RuntimeInvokeProgramCode(const std::function<void()>& call);

// Test seams.
void RuntimeSetUnhandledExceptionReporter(std::function<void(std::exception_ptr)> reporter);
void RuntimeResetForTesting();
