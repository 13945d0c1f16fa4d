#pragma once

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

// Runs the field initialisers of the object's class chain, base class first.
void RuntimeRunFieldInitializers(Object& object);

// A new object of class T: every field zero, Nil or empty (T's members say
// so by their default initialisers), then the class's field initialiser.
template <class T>
Ref<T> RuntimeNewObject()
{
    Ref<T> object(new T());
    RuntimeRunFieldInitializers(*object);
    return object;
}

// The checked cast: Nil stays Nil, an object of the class or a derived class
// passes, anything else raises IllegalCastException.
template <class T, class U>
Ref<T> Cast(const Ref<U>& object)
{
    if (!object)
        return Nil;
    if (auto* cast = dynamic_cast<T*>(object.Get()))
        return Ref<T>(cast);
    throw IllegalCastException("cannot cast " + object->ClassInfo().name);
}
