#pragma once

#include <string_view>
#include <vector>

#include "runtime/ClassRecord.h"
#include "runtime/Object.h"

// The record of a program class built on a framework class: the parent's class
// table, method records, events and properties, an event table with an empty
// entry for each of the parent's events, then the class's own operations at
// the end of the class table and of the method records.
ClassRecord SubclassRecord(const ClassRecord& parent, const std::vector<MethodRecord>& ownOperations);

// Gives the event, in the record's event table, the class's handler method.
template <class Subclass>
void SetEventHandler(ClassRecord& record, std::string_view event, void (Subclass::*handler)())
{
    for (auto& entry : record.eventTable) {
        if (entry.event == event)
            entry.handler = [handler](Object& object) { (static_cast<Subclass&>(object).*handler)(); };
    }
}
