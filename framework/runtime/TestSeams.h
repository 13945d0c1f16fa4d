#pragma once

// What the tests (and the benchmarks' game sessions) reach that the program
// never calls: putting the runtime back between cases, catching reports,
// breaking a class record on purpose, and reading what the runtime holds.
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// Declarations only, so that the files defining these seams can include this
// header without a circle.
class ClassRecord;
struct RegisteredFileType;
template <class Signature>
class EventSlot;

// Puts the runtime's state back as before start-up. Class records stay: each
// is built once in a process.
void RuntimeResetForTesting();

// Hands each unhandled-exception report to the reporter instead: nothing goes
// to standard error, and the run loop, the exit status and later calls into
// program code carry on as if no report had been made.
void RuntimeSetUnhandledExceptionReporter(std::function<void(std::exception_ptr)> reporter);

// The record registered under the name, open to change, or nullptr. A test
// that changes a record puts it back before it ends, asking for it again for
// each change, as each request empties what is kept.
ClassRecord* RuntimeClassRecordForTesting(std::string_view className);

// The classes whose objects the framework itself creates, in the order
// _RuntimeInitExternalClasses builds their records.
std::span<const char* const> RuntimeExternalClassNames();

// The file types registered so far, in the order of their registration.
const std::vector<RegisteredFileType>& RuntimeRegisteredFileTypes();

// How many framework objects exist right now (tests watch it for leaks).
std::int64_t RuntimeLiveObjectCount();

// Reads an event's binding, so that the wiring is checked by what it calls,
// not only by whether it calls anything.
struct EventSlotTestAccess {
    template <class Owner, class Result, class... Args>
    static bool IsBoundTo(
        const EventSlot<Result(Args...)>& slot, const Owner& owner, Result (Owner::*handler)(Args...))
    {
        using BoundMethod = typename EventSlot<Result(Args...)>::template BoundMethod<Owner>;
        auto* bound = slot.handler_.template target<BoundMethod>();
        return bound && bound->owner == &owner && bound->method == handler;
    }
};

// Whether the event is bound to that method of that owner.
template <class Owner, class Result, class... Args>
bool EventSlotIsBoundTo(const EventSlot<Result(Args...)>& slot, const Owner& owner, Result (Owner::*handler)(Args...))
{
    return EventSlotTestAccess::IsBoundTo(slot, owner, handler);
}
