#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include "ui/MenuItem.h"

// The framework's application object; the program derives its own.
class Application : public Object {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    Ref<::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(Ref<::MenuBar> bar) { menuBar_ = std::move(bar); }

    // Declares high-resolution display support (Qt scales on its own).
    static void _SetSupportsHiDPI(bool supported);
    static bool SupportsHiDPI();

private:
    Ref<::MenuBar> menuBar_;
};

// The framework's application object: registered once by the program's
// start-up and kept for the rest of the process.
void _RuntimeRegisterAppObject(const Ref<Application>& application);
Ref<Application> RuntimeAppObject();
