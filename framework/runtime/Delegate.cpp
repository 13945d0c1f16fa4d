#include "runtime/Delegate.h"

#include "runtime/ClassRecord.h"

Delegate::Delegate(DelegateInvoker invoker, GenericRoutine routine, Ref<Object> target, std::string signature, bool flag)
    : invoker_(invoker)
    , routine_(routine)
    , target_(std::move(target))
    , signature_(std::move(signature))
    , flag_(flag)
{
}

void Delegate::Invoke(void* argument) const
{
    if (invoker_) {
        invoker_(routine_, target_.Get(), argument);
        return;
    }
    reinterpret_cast<void (*)(void*)>(routine_)(argument);
}

const ClassRecord& Delegate::StaticClassInfo()
{
    return RuntimeClassRecord("Delegate", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        return record;
    });
}

Ref<Delegate> RuntimeCreateDelegate(DelegateInvoker invoker, GenericRoutine routine, Ref<Object> target,
    std::string signature, bool flag)
{
    return MakeRef<Delegate>(invoker, routine, std::move(target), std::move(signature), flag);
}
