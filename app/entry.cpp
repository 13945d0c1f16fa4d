#include <cstdlib>

#include "app/Startup.h"
#include "runtime/StandardDescriptors.h"

// The process entry. Linux has no platform string vector after the
// environment, so the program receives an empty one.
int main(int argumentCount, char** arguments, char** environment)
{
    OpenClosedStandardDescriptors();
    char* noPlatformStrings[] = { nullptr };
    std::exit(Startup::main(argumentCount, arguments, environment, noPlatformStrings));
}
