#include "app/App.h"

#include "runtime/ClassRecord.h"

const ClassRecord& App::StaticClassInfo()
{
    return RuntimeClassRecord("App", [] {
        auto& application = Application::StaticClassInfo();
        ClassRecord record;
        record.parent = &application;
        record.classTable = application.classTable;
        record.classTable.push_back("App.Constructor");
        record.methods = application.methods;
        record.methods.push_back({ "Constructor", {}, "", {} });
        // The events of Application, none handled.
        for (auto& event : application.events)
            record.eventTable.push_back({ event.name, {} });
        record.events = application.events;
        record.properties = application.properties;
        return record;
    });
}
