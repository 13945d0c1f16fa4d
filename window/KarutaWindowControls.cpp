// The main window's CreateControls step: 45 controls in a fixed order, each
// made, registered, found again, given its record and bound to its handlers.
#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "window/CardCanvas.h"
#include "window/FudaCanvas.h"
#include "window/KarutaWindow.h"
#include "window/KarutaWindowRecords.h"
#include "window/_wrapper_MyTimer.h"

namespace {

using Record = KarutaWindowRecords::ControlRecord;

template <class Declared>
Ref<Declared> FindAgain(KarutaWindowClass& window, const Record& record)
{
    return Cast<Declared>(record.index == Control::kNoIndex ? window._ControlByName(record.name)
                                                            : window._ControlByNameIndex(record.name, record.index));
}

// Steps 3 to 5 for a constructed control: register, find again, apply the record.
template <class Declared>
Ref<Declared> RegisterAndLayOut(KarutaWindowClass& window, const Record& record, const Ref<Control>& control)
{
    window._AddControl(std::string(record.name), control);
    auto declared = FindAgain<Declared>(window, record);
    _SetProperties(*declared, record.bytes);
    return declared;
}

template <class SlotCanvas>
Ref<Canvas> CreateSlotCanvas(KarutaWindowClass& window, const Record& record)
{
    auto canvas = window.__New<SlotCanvas>();
    canvas->Constructor(record.index);
    return RegisterAndLayOut<Canvas>(window, record, canvas);
}

template <class T>
Ref<T> CreatePlainControl(KarutaWindowClass& window, const Record& record)
{
    auto control = window.__New<T>();
    control->RectControl::Constructor();
    return RegisterAndLayOut<T>(window, record, control);
}

void BindTextFieldOpen(KarutaWindowClass& window, const Record& record)
{
    using Handler = void (KarutaWindowClass::*)(Ref<TextField>);
    static const std::pair<std::string_view, Handler> handlers[] = {
        { "ScoreFiled", &KarutaWindowClass::ScoreFiled_Open },
        { "TotalScoreField", &KarutaWindowClass::TotalScoreField_Open },
        { "KaisuField", &KarutaWindowClass::KaisuField_Open },
        { "HighScoreField", &KarutaWindowClass::HighScoreField_Open },
    };
    for (auto& [name, handler] : handlers) {
        if (record.name == name)
            FindAgain<TextField>(window, record)->Open.Bind(window, handler);
    }
}

}

void KarutaWindowClass::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void KarutaWindowClass::_CreateControls0()
{
    for (int number = 1; number <= 30; ++number)
        CreateControlNumber(number);
}

void KarutaWindowClass::_CreateControls1()
{
    for (int number = 31; number <= KarutaWindowRecords::kControlCount; ++number)
        CreateControlNumber(number);
}

void KarutaWindowClass::CreateControlNumber(int number)
{
    auto& record = KarutaWindowRecords::Control(number);
    switch (record.kind) {
    case ControlKind::Frame:
        CreateSlotCanvas<::CardCanvas>(*this, record);
        FindAgain<Canvas>(*this, record)->Open.Bind(*this, &KarutaWindowClass::CardCanvas_Open);
        FindAgain<Canvas>(*this, record)->Paint.Bind(*this, &KarutaWindowClass::CardCanvas_Paint);
        break;
    case ControlKind::Card:
        CreateSlotCanvas<::FudaCanvas>(*this, record);
        FindAgain<Canvas>(*this, record)->MouseDown.Bind(*this, &KarutaWindowClass::FudaCanvas_MouseDown);
        FindAgain<Canvas>(*this, record)->Open.Bind(*this, &KarutaWindowClass::FudaCanvas_Open);
        FindAgain<Canvas>(*this, record)->Paint.Bind(*this, &KarutaWindowClass::FudaCanvas_Paint);
        break;
    case ControlKind::Timer: {
        auto timer = __New<_wrapper_MyTimer>();
        timer->Constructor();
        RegisterAndLayOut<::Timer>(*this, record, timer);
        FindAgain<::Timer>(*this, record)->Action.Bind(*this, &KarutaWindowClass::MyTimer_Action);
        break;
    }
    case ControlKind::Label:
        CreatePlainControl<::Label>(*this, record);
        break;
    case ControlKind::TextField:
        CreatePlainControl<::TextField>(*this, record);
        BindTextFieldOpen(*this, record);
        break;
    case ControlKind::TextArea:
        CreatePlainControl<TextArea>(*this, record);
        break;
    case ControlKind::Separator:
        CreatePlainControl<::Separator>(*this, record);
        break;
    case ControlKind::Listbox:
        CreatePlainControl<Listbox>(*this, record);
        break;
    case ControlKind::PushButton:
        CreatePlainControl<PushButton>(*this, record);
        FindAgain<PushButton>(*this, record)->Action.Bind(*this, &KarutaWindowClass::StartButton_Action);
        break;
    case ControlKind::Canvas:
        CreatePlainControl<Canvas>(*this, record);
        break;
    }
}
