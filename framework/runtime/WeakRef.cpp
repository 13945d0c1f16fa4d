#include "runtime/WeakRef.h"

#include "runtime/ClassRecord.h"

void WeakRef::Constructor(const Ref<Object>& target)
{
    anchor_ = target ? target->WeakAnchor() : nullptr;
}

Ref<Object> WeakRef::Value() const
{
    if (!anchor_ || !*anchor_)
        return Nil;
    return Ref<Object>(const_cast<Object*>(*anchor_));
}

const ClassRecord& WeakRef::StaticClassInfo()
{
    return RuntimeClassRecord("WeakRef", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        record.classTable = { "Constructor", "Value" };
        record.methods = { { "Constructor", { "Object" }, "", {} }, { "Value", {}, "Object", {} } };
        return record;
    });
}
