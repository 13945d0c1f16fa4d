#pragma once

#include "runtime/ClassRecord.h"
#include "runtime/Object.h"

// A property record's setter and getter made from the class's own methods:
// MemberSetter<Window, &PropertyAsInteger, &Window::SetWidth>().
template <class Owner, auto Convert, auto Setter>
PropertySetter MemberSetter()
{
    return [](Object& object, const PropertyValue& value) { (static_cast<Owner&>(object).*Setter)(Convert(value)); };
}

template <class Owner, auto Getter>
PropertyGetter MemberGetter()
{
    return [](const Object& object) { return PropertyValue((static_cast<const Owner&>(object).*Getter)()); };
}
