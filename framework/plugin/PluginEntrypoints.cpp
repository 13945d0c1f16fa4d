#include "plugin/PluginEntrypoints.h"

#include "plugin/Separator.h"
#include "runtime/Runtime.h"

namespace {

constexpr ClassRecordBuilder kPluginClasses[] = { &Separator::StaticClassInfo };

}

void InitPluginEntrypoints()
{
}

void ResolvePluginClasses()
{
    for (auto classInfo : kPluginClasses)
        classInfo();
}

void _InitPluginEntrypoints()
{
    InitPluginEntrypoints();
    ResolvePluginClasses();
}
