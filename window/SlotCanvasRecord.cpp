#include "window/SlotCanvasRecord.h"

#include "runtime/SubclassRecord.h"
#include "ui/Canvas.h"

ClassRecord SlotCanvasRecord()
{
    auto record = SubclassRecord(Canvas::StaticClassInfo(), { { "Constructor", { "Integer" } } });
    // The parameterless constructor overrides the inherited one, whose class-table
    // entry it keeps; Canvas keeps no method record of it, so its own comes first.
    record.methods.insert(record.methods.begin(), { "Constructor" });
    return record;
}
