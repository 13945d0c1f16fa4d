#include "runtime/SubclassRecord.h"

ClassRecord SubclassRecord(const ClassRecord& parent, const std::vector<MethodRecord>& ownOperations)
{
    ClassRecord record;
    record.parent = &parent;
    record.classTable = parent.classTable;
    record.methods = parent.methods;
    for (auto& operation : ownOperations) {
        record.classTable.push_back(operation.name);
        record.methods.push_back(operation);
    }
    record.events = parent.events;
    for (auto& event : parent.events)
        record.eventTable.push_back({ event.name, {} });
    record.properties = parent.properties;
    return record;
}
