#pragma once

// Framework-internal: the pieces the framework's classes build their records
// from. A property without a setter is one the layout may name but that
// changes nothing on this platform.
#include <string>
#include <utility>
#include <vector>

#include "runtime/ClassRecord.h"
#include "runtime/Object.h"

template <class T, class Arg>
PropertyRecord IntegerProperty(std::string name, void (T::*set)(Arg))
{
    return { std::move(name), "i8",
        [set](Object& object, const PropertyValue& value) { (static_cast<T&>(object).*set)(PropertyAsInteger(value)); },
        {} };
}

template <class T>
PropertyRecord BooleanProperty(std::string name, void (T::*set)(bool))
{
    return { std::move(name), "b",
        [set](Object& object, const PropertyValue& value) { (static_cast<T&>(object).*set)(PropertyAsBoolean(value)); },
        {} };
}

template <class T>
PropertyRecord SingleProperty(std::string name, void (T::*set)(double))
{
    return { std::move(name), "f4",
        [set](Object& object, const PropertyValue& value) { (static_cast<T&>(object).*set)(PropertyAsDouble(value)); },
        {} };
}

template <class T>
PropertyRecord ColorProperty(std::string name, void (T::*set)(Color))
{
    return { std::move(name), "color",
        [set](Object& object, const PropertyValue& value) { (static_cast<T&>(object).*set)(PropertyAsColor(value)); },
        {} };
}

template <class T, class Arg>
PropertyRecord TextProperty(std::string name, void (T::*set)(Arg))
{
    return { std::move(name), "s",
        [set](Object& object, const PropertyValue& value) { (static_cast<T&>(object).*set)(PropertyAsString(value)); },
        {} };
}

inline PropertyRecord PropertyWithoutEffect(std::string name, std::string typeText)
{
    return { std::move(name), std::move(typeText), {}, {} };
}

// The record of a framework class whose class table lists `operations` in
// their order; `frameworkOnly` are operations the framework alone reaches,
// never through the table.
inline ClassRecord RecordWithClassTable(std::vector<MethodRecord> operations, const std::vector<MethodRecord>& frameworkOnly)
{
    ClassRecord record;
    record.parent = &Object::StaticClassInfo();
    for (auto& operation : operations)
        record.classTable.push_back(operation.name);
    record.methods = std::move(operations);
    record.methods.insert(record.methods.end(), frameworkOnly.begin(), frameworkOnly.end());
    return record;
}

inline void AppendProperties(std::vector<PropertyRecord>& to, const std::vector<PropertyRecord>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Font family, size and face of the controls that show text.
std::vector<PropertyRecord> TextStyleProperties();
// The database binding of text controls, which nothing here supports.
std::vector<PropertyRecord> DataBindingProperties();
// What TextField and TextArea share: their colours with the Format key that
// follows them in both, and their text with the keys that follow it, the text
// style and the data binding.
std::vector<PropertyRecord> TextColorProperties();
std::vector<PropertyRecord> EditableTextProperties();
