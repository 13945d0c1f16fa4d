// Stands in for the installed program in the install test: copied beside it
// and started through a link from another folder, it reads every picture the
// game deals the way the game does. Exit status 0 when all of them load.
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "graphics/Picture.h"
#include "graphics/TestSeams.h"

int main(int argumentCount, char** arguments)
{
    // As in the game, the application object knows the program by the name
    // it was started with: the link.
    QCoreApplication application(argumentCount, arguments);
    int missing = 0;
    auto check = [&](const std::string& name) {
        if (Picture::_OpenFromApp(name).IsNil()) {
            std::fprintf(stderr, "cannot load %s from %s\n", name.c_str(), RuntimeResourcesFolder().c_str());
            ++missing;
        }
    };
    check("Green.bmp");
    for (int poem = 0; poem < 100; ++poem)
        check("karuta" + std::to_string(poem) + ".bmp");
    return missing == 0 ? 0 : 1;
}
