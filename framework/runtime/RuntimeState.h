#pragma once

// The framework's own state behind the start-up and dispatch routines
// (framework-internal).
#include <cstdint>
#include <exception>
#include <functional>

#include "runtime/Runtime.h"
#include "ui/Application.h"

struct RuntimeState {
    ExceptionHelper exceptionHelper = nullptr;
    std::function<void(std::exception_ptr)> reporter;
    bool reportedUnhandledException = false;
    int32_t exitStatus = 0;
    int64_t targetVersion = 0;
    GenericRoutine lateStartup = nullptr;
    Ref<Application> application;
    bool pluginBound = false;
    int argumentCount = 0;
    char** arguments = nullptr;
    char** environment = nullptr;
    char** platformStrings = nullptr;
    // The first window constructed is the default window: closing it quits.
    bool defaultWindowConstructed = false;
};

RuntimeState& TheRuntime();
