#pragma once

#include <cstdint>
#include <memory>

class ClassRecord;

// Every framework and program object is reference-counted. Objects are made
// through RuntimeNewObject (or MakeRef for framework internals) and held
// through Ref<T>; the last release runs the class's finalisers and frees it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void AddReference() const noexcept;
    void ReleaseReference() const noexcept;
    int ReferenceCount() const noexcept { return references_; }

    // The record of the object's own (most derived) class.
    virtual const ClassRecord& ClassInfo() const;
    static const ClassRecord& StaticClassInfo();

    // A layout record is being applied between these two calls: a class may
    // hold back its native side and bring it up to date once, at the end.
    virtual void _BeginRecord() { }
    virtual void _EndRecord() { }

    // Shared cell that weak references watch; it is cleared when the object dies.
    std::shared_ptr<const Object*> WeakAnchor() const;

protected:
    Object() noexcept;

private:
    void RunFinalizers() noexcept;

    mutable int references_ = 0;
    mutable std::shared_ptr<const Object*> weakAnchor_;
};
