#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/Ref.h"

// A reference that does not keep its object alive; Value() is Nil once the
// object has been destroyed.
class WeakRef : public Object {
public:
    WeakRef() = default;
    explicit WeakRef(const Ref<Object>& target) { Constructor(target); }

    void Constructor(const Ref<Object>& target);
    Ref<Object> Value() const;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

private:
    std::shared_ptr<const Object*> anchor_;
};
