#include "ui/Application.h"

namespace {

bool supportsHiDPI = false;

}

// Qt 6 always scales for high-resolution displays; the declaration is kept so
// that the application can ask what it declared.
void Application::_SetSupportsHiDPI(bool supported)
{
    supportsHiDPI = supported;
}

bool Application::SupportsHiDPI()
{
    return supportsHiDPI;
}
