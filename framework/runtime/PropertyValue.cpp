#include "runtime/PropertyValue.h"

#include "runtime/Exceptions.h"

namespace {

[[noreturn]] void RaiseMismatch(const char* wanted)
{
    throw TypeMismatchException(std::string("property value is not ") + wanted);
}

}

int64_t PropertyAsInteger(const PropertyValue& value)
{
    if (auto* i = std::get_if<int64_t>(&value))
        return *i;
    if (auto* b = std::get_if<uint8_t>(&value))
        return *b;
    if (auto* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    RaiseMismatch("an Integer");
}

bool PropertyAsBoolean(const PropertyValue& value)
{
    if (auto* b = std::get_if<bool>(&value))
        return *b;
    RaiseMismatch("a Boolean");
}

double PropertyAsDouble(const PropertyValue& value)
{
    if (auto* d = std::get_if<double>(&value))
        return *d;
    if (auto* f = std::get_if<float>(&value))
        return *f;
    if (auto* i = std::get_if<int64_t>(&value))
        return double(*i);
    RaiseMismatch("a number");
}

Color PropertyAsColor(const PropertyValue& value)
{
    if (auto* c = std::get_if<Color>(&value))
        return *c;
    RaiseMismatch("a Color");
}

const std::string& PropertyAsString(const PropertyValue& value)
{
    if (auto* s = std::get_if<std::string>(&value))
        return *s;
    RaiseMismatch("a String");
}
