#include "runtime/Exceptions.h"

#include "runtime/Ref.h"

RuntimeException::RuntimeException(std::string message)
    : message_(std::move(message))
{
}

void RaiseNilObjectException()
{
    throw NilObjectException("use of a Nil object");
}

std::string DescribeException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeException& e) {
        return std::string(e.ClassName()) + ": " + e.Message();
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    } catch (...) {
        return "unknown exception";
    }
}
