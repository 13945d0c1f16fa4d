#pragma once

#include <string_view>
#include <vector>

#include "runtime/ClassRecord.h"
#include "ui/Window.h"

// A window subclass's record: Window's class table, method records, events
// and properties, then the class's own operations in declaration order.
ClassRecord WindowSubclassRecord(const std::vector<MethodRecord>& ownOperations);

// Enters a handler method in the record's event table under the event.
template <class W>
void SetWindowEventHandler(ClassRecord& record, std::string_view event, void (W::*handler)())
{
    for (auto& entry : record.eventTable) {
        if (entry.event == event)
            entry.handler = [handler](Object& window) { (static_cast<W&>(window).*handler)(); };
    }
}
