#include "runtime/NewObject.h"

namespace {

// Base class first; the chain is walked on the stack, as every object made
// comes through here.
void RunInitializersFrom(const ClassRecord* record, Object& object)
{
    if (!record)
        return;
    RunInitializersFrom(record->parent, object);
    if (record->initializer)
        record->initializer(object);
}

}

void RuntimeRunFieldInitializers(Object& object)
{
    RunInitializersFrom(&object.ClassInfo(), object);
}
