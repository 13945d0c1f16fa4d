#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>

#include "runtime/Delegate.h"

class ClassRecord;

// Builds (or finds) one class's record; see RuntimeClassRecord.
using ClassRecordBuilder = const ClassRecord& (*)();

// The routine through which the framework calls program code: it calls
// function(argument) and returns the RuntimeException that escaped, if any.
using ExceptionHelper = std::exception_ptr (*)(GenericRoutine function, void* argument);

// One of the program's static initialisers, run by RuntimePerformInitializers
// in the order the program lists them.
struct StaticInitializer {
    const char* name;
    void (*run)();
};

// Start-up and shut-down, in the order the program's main calls them, after
// RuntimeInit (which the widget layer supplies, as it makes the application).
void RuntimePerformInitializers(std::span<const StaticInitializer> programInitializers);
void RuntimePerformFinalizers();
int32_t RuntimeExit();

void _RuntimeSetExceptionHelper(GenericRoutine helper);
void RuntimeSetTargetVersion(int64_t version);
void _RunFrameworkInitialization(GenericRoutine lateStartup);
void _RuntimeRun();
void _RuntimeInitExternalClasses();

// What RuntimeInit hands the runtime: the builders of the framework's own
// class records, which RuntimePerformInitializers runs before the program's
// initialisers.
void RuntimeSetFrameworkClasses(std::span<const ClassRecordBuilder> builders);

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
// the installed exception helper, and on to _UnhandledException when any
// exception escapes. Once a report has been made, no further program code is
// called.
void RuntimeInvokeProgramCode(const std::function<void()>& call);
