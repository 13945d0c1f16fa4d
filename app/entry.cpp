#include <cstdlib>

#include "app/Startup.h"

// The process entry. Linux has no platform string vector after the
// environment, so the program receives an empty one.
int main(int argumentCount, char** arguments, char** environment)
{
    char* noPlatformStrings[] = { nullptr };
    std::exit(Startup::main(argumentCount, arguments, environment, noPlatformStrings));
}
