#include "app/App.h"

#include "runtime/SubclassRecord.h"

const ClassRecord& App::StaticClassInfo()
{
    return RuntimeClassRecord("App", [] {
        // The events of Application stay unhandled.
        auto record = SubclassRecord(Application::StaticClassInfo(), { { "Constructor" } });
        // The class table names the constructor with its class; its method record does not.
        record.classTable.back() = "App.Constructor";
        return record;
    });
}
