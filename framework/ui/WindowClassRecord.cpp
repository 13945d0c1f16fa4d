// Placeholder record; the full member lists follow.
#include "runtime/ClassRecord.h"
#include "ui/Window.h"

const ClassRecord& Window::StaticClassInfo()
{
    return RuntimeClassRecord("Window", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        return record;
    });
}
