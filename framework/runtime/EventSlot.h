#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "runtime/Runtime.h"

template <class Signature>
class EventSlot;

// One event of one control instance, bound to one handler method of its
// owner (a window). Raising it calls the handler through the framework's
// exception-capturing routine; an unbound event does nothing.
template <class Result, class... Args>
class EventSlot<Result(Args...)> {
public:
    // The owner and the method are kept as they are, without a heap block: a
    // window binds some fifty events each time it is built.
    template <class Owner>
    void Bind(Owner& owner, Result (Owner::*handler)(Args...))
    {
        using Handler = Result (Owner::*)(Args...);
        static_assert(sizeof(Handler) <= sizeof(method_) && std::is_trivially_copyable_v<Handler>);
        handler_ = nullptr;
        owner_ = &owner;
        std::memcpy(method_, &handler, sizeof(Handler));
        methodType_ = &typeid(Handler);
        callMethod_ = [](void* boundOwner, const void* method, Args... args) -> Result {
            Handler bound;
            std::memcpy(&bound, method, sizeof(Handler));
            return (static_cast<Owner*>(boundOwner)->*bound)(args...);
        };
    }
    void Bind(std::function<Result(Args...)> handler)
    {
        handler_ = std::move(handler);
        callMethod_ = nullptr;
        owner_ = nullptr;
        methodType_ = nullptr;
    }
    bool IsBound() const { return callMethod_ || handler_; }
    Result Raise(Args... args) const
    {
        if constexpr (std::is_void_v<Result>) {
            if (IsBound())
                RuntimeInvokeProgramCode([&] { Call(args...); });
        } else {
            Result result {};
            if (IsBound())
                RuntimeInvokeProgramCode([&] { result = Call(args...); });
            return result;
        }
    }

private:
    friend struct EventSlotTestAccess;

    Result Call(Args... args) const
    {
        if (callMethod_)
            return callMethod_(owner_, method_, args...);
        return handler_(args...);
    }

    std::function<Result(Args...)> handler_;
    void* owner_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] {};
    const std::type_info* methodType_ = nullptr;
    Result (*callMethod_)(void*, const void*, Args...) = nullptr;
};
