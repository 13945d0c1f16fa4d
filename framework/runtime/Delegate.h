#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Ref.h"

// The entry of a routine, whatever its signature; whoever calls it knows the
// signature (it travels with the delegate as text).
using GenericRoutine = void (*)();
using DelegateInvoker = void (*)(GenericRoutine routine, Object* target, void* argument);

template <class Function>
GenericRoutine RoutineEntry(Function* function)
{
    return reinterpret_cast<GenericRoutine>(function);
}

// A routine packaged with its target and signature text.
class Delegate : public Object {
public:
    Delegate(DelegateInvoker invoker, GenericRoutine routine, Ref<Object> target, std::string signature, bool flag);

    GenericRoutine Entry() const { return routine_; }
    const std::string& Signature() const { return signature_; }
    const Ref<Object>& Target() const { return target_; }
    bool Flag() const { return flag_; }

    // Calls a routine of the signature "( Ptr )" with the argument.
    void Invoke(void* argument) const;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

private:
    DelegateInvoker invoker_;
    GenericRoutine routine_;
    Ref<Object> target_;
    std::string signature_;
    bool flag_;
};

Ref<Delegate> RuntimeCreateDelegate(DelegateInvoker invoker, GenericRoutine routine, Ref<Object> target,
    std::string signature, bool flag);
