#pragma once

#include <exception>
#include <string>

// The framework's exceptions, thrown by value and caught by reference. Every
// one derives from RuntimeException, which the exception-capturing routine
// catches; anything else travels on.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(std::string message = {});
    virtual const char* ClassName() const noexcept { return "RuntimeException"; }
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

#define DECLARE_RUNTIME_EXCEPTION(Name)                                   \
    class Name : public RuntimeException {                                \
    public:                                                               \
        using RuntimeException::RuntimeException;                         \
        const char* ClassName() const noexcept override { return #Name; } \
    }

DECLARE_RUNTIME_EXCEPTION(NilObjectException);
DECLARE_RUNTIME_EXCEPTION(IllegalCastException);
DECLARE_RUNTIME_EXCEPTION(OutOfBoundsException);
DECLARE_RUNTIME_EXCEPTION(TypeMismatchException);
DECLARE_RUNTIME_EXCEPTION(UnsupportedFormatException);
DECLARE_RUNTIME_EXCEPTION(FunctionNotFoundException);
DECLARE_RUNTIME_EXCEPTION(StackOverflowException);
DECLARE_RUNTIME_EXCEPTION(ThreadAccessingUIException);

#undef DECLARE_RUNTIME_EXCEPTION

// Class name and message of an exception in flight, for reports.
std::string DescribeException(std::exception_ptr exception);
