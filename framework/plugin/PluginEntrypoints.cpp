#include "plugin/PluginEntrypoints.h"

#include "plugin/Separator.h"

namespace {

using ClassInfoEntry = const ClassRecord& (*)();

constexpr ClassInfoEntry kPluginClasses[] = { &Separator::StaticClassInfo };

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

bool PluginEntrypointsBound()
{
    return Bound();
}

void ResolvePluginClasses()
{
    if (!Bound())
        return;
    for (auto classInfo : kPluginClasses)
        classInfo();
}
