#include "ui/Control.h"

#include "runtime/ClassRecord.h"
#include "ui/PropertyRecords.h"

const ClassRecord& Control::StaticClassInfo()
{
    return RuntimeClassRecord("Control", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        record.classTable = { "Close" };
        record.properties = {
            TextProperty("Name", &Control::SetName),
            IntegerProperty("Index", &Control::SetIndex),
        };
        return record;
    });
}
