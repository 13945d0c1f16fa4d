// Placeholder records; the full member lists follow.
#include "runtime/ClassRecord.h"
#include "ui/MenuItem.h"

const ClassRecord& MenuItem::StaticClassInfo()
{
    return RuntimeClassRecord("MenuItem", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        return record;
    });
}

const ClassRecord& MenuBar::StaticClassInfo()
{
    return RuntimeClassRecord("MenuBar", [] {
        ClassRecord record;
        record.parent = &MenuItem::StaticClassInfo();
        return record;
    });
}

const ClassRecord& QuitMenuItem::StaticClassInfo()
{
    return RuntimeClassRecord("QuitMenuItem", [] {
        ClassRecord record;
        record.parent = &MenuItem::StaticClassInfo();
        return record;
    });
}
