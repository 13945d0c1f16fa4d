#include "window/KarutaWindow.h"

#include <cstddef>

#include "app/MenuBar1.h"
#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "runtime/SubclassRecord.h"
#include "window/KarutaWindowRecords.h"

Ref<KarutaWindowClass> KarutaWindow()
{
    auto window = _GetImplicitWindow("KarutaWindow.KarutaWindow");
    if (!window) {
        auto created = RuntimeNewObject<KarutaWindowClass>();
        created->Constructor();
        window = created;
    }
    return Cast<KarutaWindowClass>(window);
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

std::vector<MethodRecord> OwnOperations()
{
    std::vector<MethodRecord> operations = {
        { "KarutaWindow.Layout" },
        { "KarutaWindow.CreateControls" },
        { "KarutaWindow._CreateControls0", {}, "", { { "Hidden", "" } } },
        { "KarutaWindow._CreateControls1", {}, "", { { "Hidden", "" } } },
        { "CardCanvas", { "Integer" }, "Canvas" },
        { "FudaCanvas", { "Integer" }, "Canvas" },
    };
    const std::pair<const char*, const char*> singleControls[] = { { "StaticText1", "Label" },
        { "StaticText2", "Label" }, { "StaticText3", "Label" }, { "ScoreFiled", "TextField" },
        { "StaticText4", "Label" }, { "TotalScoreField", "TextField" }, { "StaticText5", "Label" },
        { "TimeField", "TextField" }, { "MyTimer", "Timer" }, { "Separator1", "Separator" },
        { "StartButton", "PushButton" }, { "OdaiField", "TextArea" }, { "ListBox1", "Listbox" },
        { "ListBox2", "Listbox" }, { "ListBox3", "Listbox" }, { "ListBox4", "Listbox" }, { "StaticText6", "Label" },
        { "KaisuField", "TextField" }, { "StaticText7", "Label" }, { "StaticText8", "Label" },
        { "HighScoreField", "TextField" }, { "ShogoText", "Label" }, { "Separator2", "Separator" },
        { "MyField", "TextArea" }, { "MyCanvas", "Canvas" } };
    for (auto [name, type] : singleControls)
        operations.push_back({ name, {}, type });
    const std::vector<MethodRecord> handlers = {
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
    };
    operations.insert(operations.end(), handlers.begin(), handlers.end());
    for (auto* name : { "UntitledMenu2", "EditMenu", "UntitledMenu3", "EditClear", "EditPaste", "EditCopy",
             "EditCut", "UntitledMenu0", "EditUndo", "FileMenu", "UntitledMenu4" })
        operations.push_back({ name, {}, "MenuItem" });
    operations.push_back({ "FileQuit", {}, "QuitMenuItem" });
    operations.push_back({ "UntitledMenu1", {}, "MenuItem" });
    operations.push_back({ "UntitledMenu5", {}, "MenuItem" });
    operations.push_back({ "Event_Open" });
    operations.push_back({ "Fuda", { "Integer" } });
    return operations;
}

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
