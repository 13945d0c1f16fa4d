#include "window/KarutaWindow.h"

#include <cstddef>

#include "app/MenuBar1.h"
#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "runtime/SubclassRecord.h"
#include "ui/SharedWindow.h"
#include "window/KarutaWindowRecords.h"

Ref<KarutaWindowClass> KarutaWindow()
{
    return SharedWindow<KarutaWindowClass>();
}

void KarutaWindowClass::__Init(Object& object)
{
    auto& window = static_cast<KarutaWindowClass&>(object);
    window.FudaNum = CreateArray<int64_t>(9);
    window.OdaiString = CreateArray<std::string>(99);
    window.FudaString = CreateArray<std::string>(99);
    window.r = CreateArray<int64_t>(99);
    window.k = CreateArray<int64_t>(9);
    window.Memory = CreateArray<int64_t>(15);
    window.Great = CreateArray<int64_t>(9, 9);
    window.GTO = CreateArray<int64_t>(9, 9);
}

void KarutaWindowClass::__Exit(Object& object)
{
    auto& window = static_cast<KarutaWindowClass&>(object);
    window.FudaNum.Reset();
    window.OdaiString.Reset();
    window.FudaString.Reset();
    window.MyFont.clear();
    window.shogo.clear();
    window.r.Reset();
    window.k.Reset();
    window.Memory.Reset();
    window.Great.Reset();
    window.GTO.Reset();
}

void KarutaWindowClass::Layout()
{
    SetMenuBar(MenuBar1());
    _SetProperties(*this, KarutaWindowRecords::Window());
}

namespace {

#define KARUTA_ARRAY_ACCESSOR_OPERATION(Name, Kind, Declared) { #Name, { "Integer" }, #Declared },
#define KARUTA_ACCESSOR_OPERATION(Name, Kind, Declared) { #Name, {}, #Declared },
#define KARUTA_MENU_ITEM_ACCESSOR_OPERATION(Name, Declared) { #Name, {}, #Declared },

std::vector<MethodRecord> OwnOperations()
{
    return {
        { "KarutaWindow.Layout" },
        { "KarutaWindow.CreateControls" },
        { "KarutaWindow._CreateControls0", {}, "", { { "Hidden", "" } } },
        { "KarutaWindow._CreateControls1", {}, "", { { "Hidden", "" } } },
        KARUTA_WINDOW_CONTROLS(KARUTA_ARRAY_ACCESSOR_OPERATION, KARUTA_ACCESSOR_OPERATION)
        { "CardCanvas_Open", { "Canvas" } },
        { "CardCanvas_Paint", { "Canvas", "Graphics", "Rect()" } },
        { "FudaCanvas_MouseDown", { "Canvas", "Integer", "Integer" }, "Boolean" },
        { "FudaCanvas_Open", { "Canvas" } },
        { "FudaCanvas_Paint", { "Canvas", "Graphics", "Rect()" } },
        { "ScoreFiled_Open", { "TextField" } },
        { "TotalScoreField_Open", { "TextField" } },
        { "MyTimer_Action", { "Timer" } },
        { "StartButton_Action", { "PushButton" } },
        { "KaisuField_Open", { "TextField" } },
        { "HighScoreField_Open", { "TextField" } },
        KARUTA_WINDOW_MENU_ITEMS(KARUTA_MENU_ITEM_ACCESSOR_OPERATION)
        { "Event_Open" },
        { "Fuda", { "Integer" } },
    };
}

#undef KARUTA_MENU_ITEM_ACCESSOR_OPERATION
#undef KARUTA_ACCESSOR_OPERATION
#undef KARUTA_ARRAY_ACCESSOR_OPERATION

// The fields are registered with their place in the object.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define KARUTA_FIELD(name, type) FieldRecord { #name, type, offsetof(KarutaWindowClass, name) }

std::vector<FieldRecord> Fields()
{
    return {
        KARUTA_FIELD(n, "i8"),
        KARUTA_FIELD(OdaiNum, "i8"),
        KARUTA_FIELD(FudaNum, "A1i8"),
        KARUTA_FIELD(Seikai, "b"),
        KARUTA_FIELD(MyPoint, "i8"),
        KARUTA_FIELD(TotalPoint, "i8"),
        KARUTA_FIELD(OKtime, "f8"),
        KARUTA_FIELD(StartTime, "f8"),
        KARUTA_FIELD(MyTime, "f8"),
        KARUTA_FIELD(GameStarted, "b"),
        KARUTA_FIELD(OdaiString, "A1s"),
        KARUTA_FIELD(FudaString, "A1s"),
        KARUTA_FIELD(Eclick, "b"),
        KARUTA_FIELD(MyFont, "s"),
        KARUTA_FIELD(Kaisu, "i8"),
        KARUTA_FIELD(shogo, "s"),
        KARUTA_FIELD(HighScore, "i8"),
        KARUTA_FIELD(OkClick, "b"),
        KARUTA_FIELD(r, "A1i8"),
        KARUTA_FIELD(k, "A1i8"),
        KARUTA_FIELD(Memory, "A1i8"),
        KARUTA_FIELD(Great, "A2i8"),
        KARUTA_FIELD(GTO, "A2i8"),
    };
}

#undef KARUTA_FIELD
#pragma GCC diagnostic pop

}

const ClassRecord& KarutaWindowClass::StaticClassInfo()
{
    return RuntimeClassRecord("KarutaWindow.KarutaWindow", [] {
        auto record = SubclassRecord(Window::StaticClassInfo(), OwnOperations());
        record.fields = Fields();
        record.initializer = &KarutaWindowClass::__Init;
        record.finalizer = &KarutaWindowClass::__Exit;
        SetEventHandler<KarutaWindowClass>(record, "CreateControls", &KarutaWindowClass::CreateControls);
        SetEventHandler<KarutaWindowClass>(record, "Layout", &KarutaWindowClass::Layout);
        SetEventHandler<KarutaWindowClass>(record, "Open", &KarutaWindowClass::Event_Open);
        return record;
    });
}
