#pragma once

#include <utility>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "runtime/TestSeams.h"

// Every new object of the class fails to initialise until the guard ends: the
// field initialiser raises OutOfBoundsException.
class BrokenClass {
public:
    explicit BrokenClass(const ClassRecord& record)
        : record_(*RuntimeClassRecordForTesting(record.name))
        , initializer_(std::exchange(record_.initializer, &FailToInitialize))
    {
    }
    ~BrokenClass() { record_.initializer = initializer_; }
    BrokenClass(const BrokenClass&) = delete;
    BrokenClass& operator=(const BrokenClass&) = delete;

private:
    static void FailToInitialize(Object&) { throw OutOfBoundsException("out of memory for the object"); }

    ClassRecord& record_;
    FieldInitializer initializer_;
};
