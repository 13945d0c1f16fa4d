#include "window/WindowClassTable.h"

ClassRecord WindowSubclassRecord(const std::vector<MethodRecord>& ownOperations)
{
    auto& window = Window::StaticClassInfo();
    ClassRecord record;
    record.parent = &window;
    record.classTable = window.classTable;
    record.methods = window.methods;
    for (auto& operation : ownOperations) {
        record.classTable.push_back(operation.name);
        record.methods.push_back(operation);
    }
    record.events = window.events;
    // One entry per event of Window; the subclass fills in the ones it handles.
    for (auto& event : window.events)
        record.eventTable.push_back({ event.name, {} });
    record.properties = window.properties;
    return record;
}
