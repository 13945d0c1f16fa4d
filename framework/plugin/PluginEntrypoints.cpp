#include "plugin/PluginEntrypoints.h"

#include "plugin/Separator.h"
#include "runtime/Runtime.h"

namespace {

constexpr ClassRecordBuilder kPluginClasses[] = { &Separator::StaticClassInfo };

bool& Bound()
{
    static bool bound = false;
    return bound;
}

}

void InitPluginEntrypoints()
{
    Bound() = true;
}

void ResolvePluginClasses()
{
    if (!Bound())
        return;
    for (auto classInfo : kPluginClasses)
        classInfo();
}

void _InitPluginEntrypoints()
{
    InitPluginEntrypoints();
    ResolvePluginClasses();
}
