#pragma once

#include "runtime/Ref.h"
#include "ui/MenuItem.h"

// The application's one menu bar: File with Quit, Edit with its five entries,
// and two untitled menus. Shared by the application and the main window.
class MenuBar1 : public MenuBar {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // Fills a new bar by running the four builders.
    void Constructor();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    static Ref<MenuBar1> _implicitInstance;
};

using MenuBar1Class = MenuBar1;

// The shared instance, built on the first call.
Ref<MenuBar1Class> MenuBar1();
