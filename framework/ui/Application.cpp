#include "ui/Application.h"

#include "runtime/RuntimeState.h"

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

void _RuntimeRegisterAppObject(const Ref<Application>& application)
{
    TheRuntime().application = application;
}

Ref<Application> RuntimeAppObject()
{
    // Only _RuntimeRegisterAppObject stores it, so it is an Application.
    return static_cast<Application*>(TheRuntime().application.Get());
}
