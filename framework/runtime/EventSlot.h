#pragma once

#include <functional>
#include <type_traits>

#include "runtime/Runtime.h"

template <class Signature>
class EventSlot;

// One event of one control instance, bound to one handler method of its
// owner (a window). Raising it calls the handler through the framework's
// exception-capturing routine; an unbound event does nothing.
template <class Result, class... Args>
class EventSlot<Result(Args...)> {
public:
    template <class Owner>
    void Bind(Owner& owner, Result (Owner::*handler)(Args...))
    {
        handler_ = BoundMethod<Owner> { &owner, handler };
    }
    void Bind(std::function<Result(Args...)> handler) { handler_ = std::move(handler); }
    bool IsBound() const { return bool(handler_); }

    Result Raise(Args... args) const
    {
        if constexpr (std::is_void_v<Result>) {
            if (IsBound())
                RuntimeInvokeProgramCode([&] { handler_(args...); });
        } else {
            Result result {};
            if (IsBound())
                RuntimeInvokeProgramCode([&] { result = handler_(args...); });
            return result;
        }
    }

private:
    friend struct EventSlotTestAccess;

    template <class Owner>
    struct BoundMethod {
        Owner* owner;
        Result (Owner::*method)(Args...);
        Result operator()(Args... args) const { return (owner->*method)(args...); }
    };

    std::function<Result(Args...)> handler_;
};
