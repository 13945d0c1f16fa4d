#pragma once

// The framework's own state behind the start-up and dispatch routines
// (framework-internal).
#include <cstdint>
#include <exception>
#include <functional>
#include <span>

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Runtime.h"

struct RuntimeState {
    ExceptionHelper exceptionHelper = nullptr;
    std::function<void(std::exception_ptr)> reporter;
    bool reportedUnhandledException = false;
    int32_t exitStatus = 0;
    GenericRoutine lateStartup = nullptr;
    std::span<const ClassRecordBuilder> frameworkClasses;
    // The application object, which the widget layer defines.
    Ref<Object> application;
    // The first window constructed is the default window: closing it quits.
    bool defaultWindowConstructed = false;
};

RuntimeState& TheRuntime();
