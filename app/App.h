#pragma once

#include "ui/Application.h"

// The application object: the framework's Application with an empty constructor.
class App : public Application {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void Constructor() { }
};
