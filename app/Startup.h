#pragma once

#include <exception>

#include "runtime/Delegate.h"

// The road from the process entry to the framework's run loop and back.
namespace Startup {

// The outer sequence; returns the process exit status.
int main(int argumentCount, char** arguments, char** environment, char** platformStrings);

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();

// The routine through which the framework calls program code.
std::exception_ptr _CallFunctionWithExceptionHandling(GenericRoutine function, void* argument);

// The framework version the program was built for.
inline constexpr int64_t kFrameworkVersion = 1;

}
