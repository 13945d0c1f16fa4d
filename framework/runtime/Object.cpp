#include "runtime/Object.h"

#include <atomic>
#include <vector>

#include "runtime/ClassRecord.h"
#include "runtime/TestSeams.h"

namespace {

std::atomic<std::int64_t> liveObjects { 0 };

}

Object::Object() noexcept
{
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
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

std::int64_t RuntimeLiveObjectCount()
{
    return liveObjects.load(std::memory_order_relaxed);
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
