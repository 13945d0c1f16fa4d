#include "runtime/Object.h"

#include <vector>

#include "runtime/ClassRecord.h"

Object::~Object()
{
    if (weakAnchor_)
        *weakAnchor_ = nullptr;
}

void Object::AddReference() const noexcept
{
    ++references_;
}

void Object::ReleaseReference() const noexcept
{
    if (--references_ > 0)
        return;
    auto* self = const_cast<Object*>(this);
    // Keep the object alive while its finalisers run, as they may take references.
    references_ = 1;
    self->RunFinalizers();
    delete self;
}

void Object::RunFinalizers() noexcept
{
    for (auto* record = &ClassInfo(); record; record = record->parent) {
        if (record->finalizer)
            record->finalizer(*this);
    }
}

std::shared_ptr<const Object*> Object::WeakAnchor() const
{
    if (!weakAnchor_)
        weakAnchor_ = std::make_shared<const Object*>(this);
    return weakAnchor_;
}

const ClassRecord& Object::StaticClassInfo()
{
    return RuntimeClassRecord("Object", [] { return ClassRecord {}; });
}

const ClassRecord& Object::ClassInfo() const
{
    return StaticClassInfo();
}
