#include "runtime/NewObject.h"

void RuntimeRunFieldInitializers(Object& object)
{
    std::vector<const ClassRecord*> chain;
    for (auto* record = &object.ClassInfo(); record; record = record->parent)
        chain.push_back(record);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->initializer)
            (*it)->initializer(object);
    }
}
