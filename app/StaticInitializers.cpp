#include "app/StaticInitializers.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MessageWindow.h"
#include "window/CardCanvas.h"
#include "window/FudaCanvas.h"
#include "window/KarutaWindow.h"
#include "window/_wrapper_MyTimer.h"

namespace {

// Module variables start as Nil; their initialisers set nothing.
void InitializeFileTypesText() { }
void InitializeMenuBarInstance() { }

const StaticInitializer kInitializers[] = {
    { "FileTypes.pText", InitializeFileTypesText },
    { "KarutaWindow._wrapper_MyTimer", [] { _wrapper_MyTimer::StaticClassInfo(); } },
    { "KarutaWindow.CardCanvas", [] { CardCanvas::StaticClassInfo(); } },
    { "KarutaWindow.FudaCanvas", [] { FudaCanvas::StaticClassInfo(); } },
    { "KarutaWindow.KarutaWindow", [] { KarutaWindowClass::StaticClassInfo(); } },
    { "MenuBar1._implicitInstance", InitializeMenuBarInstance },
    { "MenuBar1.MenuBar1", [] { MenuBar1Class::StaticClassInfo(); } },
    { "App", [] { App::StaticClassInfo(); } },
    { "MessageWindow.MessageWindow", [] { MessageWindowClass::StaticClassInfo(); } },
};

}

std::span<const StaticInitializer> ProgramStaticInitializers()
{
    return kInitializers;
}
