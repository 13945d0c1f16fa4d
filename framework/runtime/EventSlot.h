#pragma once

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
    template <class Owner>
    void Bind(Owner& owner, Result (Owner::*handler)(Args...))
    {
        handler_ = [&owner, handler](Args... args) { return (owner.*handler)(args...); };
        boundTo_ = [&owner, handler](const void* otherOwner, const std::type_info& type, const void* otherHandler) {
            using Handler = decltype(handler);
            return otherOwner == &owner && type == typeid(Handler)
                && *static_cast<const Handler*>(otherHandler) == handler;
        };
    }
    void Bind(std::function<Result(Args...)> handler)
    {
        handler_ = std::move(handler);
        boundTo_ = nullptr;
    }
    bool IsBound() const { return static_cast<bool>(handler_); }
    // Whether the event is bound to that method of that owner: the wiring is
    // checked by what it calls, not only by whether it calls anything.
    template <class Owner>
    bool IsBoundTo(const Owner& owner, Result (Owner::*handler)(Args...)) const
    {
        return boundTo_ && boundTo_(&owner, typeid(handler), &handler);
    }

    Result Raise(Args... args) const
    {
        if constexpr (std::is_void_v<Result>) {
            if (handler_)
                RuntimeInvokeProgramCode([&] { handler_(args...); });
        } else {
            Result result {};
            if (handler_)
                RuntimeInvokeProgramCode([&] { result = handler_(args...); });
            return result;
        }
    }

private:
    std::function<Result(Args...)> handler_;
    std::function<bool(const void*, const std::type_info&, const void*)> boundTo_;
};
