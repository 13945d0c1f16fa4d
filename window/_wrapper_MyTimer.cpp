#include "window/_wrapper_MyTimer.h"

#include <cstddef>

#include "runtime/ClassRecord.h"
#include "runtime/NewObject.h"
#include "runtime/SubclassRecord.h"

void _wrapper_MyTimer::_SetWindow(const Ref<::Window>& window)
{
    ownerWindow = MakeRef<WeakRef>(Ref<Object>(window));
}

Ref<::Window> _wrapper_MyTimer::Window() const
{
    if (!ownerWindow)
        return Nil;
    return Cast<::Window>(ownerWindow->Value());
}

namespace {

void ReleaseOwnerWindow(Object& object)
{
    static_cast<_wrapper_MyTimer&>(object).ownerWindow.Reset();
}

}

const ClassRecord& _wrapper_MyTimer::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow._wrapper_MyTimer", [] {
        const std::vector<Attribute> hidden = { { "Hidden", "" } };
        auto record = SubclassRecord(Timer::StaticClassInfo(),
            { { "_SetWindow", { "Window" }, "", hidden }, { "Window", {}, "Window" },
                { "_Index", {}, "Integer", hidden }, { "_SetIndex", { "Integer" }, "", hidden }, { "Constructor" } });
        record.interfaces = { "actionSource", "_PaneChild" };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        record.fields = { { "Index", "i8", offsetof(_wrapper_MyTimer, Index), true, true, {} },
            { "ownerWindow", "WeakRef", offsetof(_wrapper_MyTimer, ownerWindow), true, true, hidden } };
#pragma GCC diagnostic pop
        record.finalizer = &ReleaseOwnerWindow;
        return record;
    });
}
