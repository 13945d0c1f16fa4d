#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "runtime/Color.h"

// A value as a layout record or a property setter carries it.
using PropertyValue = std::variant<int64_t, bool, uint8_t, float, double, Color, std::string>;

// Checked conversions used by property setters; a value of another kind
// raises TypeMismatchException.
int64_t PropertyAsInteger(const PropertyValue& value);
bool PropertyAsBoolean(const PropertyValue& value);
double PropertyAsDouble(const PropertyValue& value);
Color PropertyAsColor(const PropertyValue& value);
const std::string& PropertyAsString(const PropertyValue& value);
