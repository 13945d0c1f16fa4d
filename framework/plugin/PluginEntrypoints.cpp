#include "plugin/PluginEntrypoints.h"

#include "plugin/Separator.h"
#include "runtime/Runtime.h"

namespace {

constexpr ClassRecordBuilder kPluginClasses[] = { &Separator::StaticClassInfo };

}

// The plug-in is linked into the program: its entry points need no binding.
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
