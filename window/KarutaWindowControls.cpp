// The main window's CreateControls step: 45 controls in a fixed order, each
// made, registered, found again, given its record and bound to its handlers.
#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "window/CardCanvas.h"
#include "window/FudaCanvas.h"
#include "window/KarutaWindow.h"
#include "window/KarutaWindowEvents.h"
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

// Registers a constructed control, finds it again and applies its record.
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

// Binds the control's events, finding it again before each binding.
void BindEvents(KarutaWindowClass& window, const Record& record)
{
    BindControlEvents(window, record.name, [&] { return FindAgain<Control>(window, record); });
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
        break;
    case ControlKind::Card:
        CreateSlotCanvas<::FudaCanvas>(*this, record);
        break;
    case ControlKind::Timer: {
        auto timer = __New<_wrapper_MyTimer>();
        timer->Constructor();
        RegisterAndLayOut<::Timer>(*this, record, timer);
        break;
    }
    case ControlKind::Label:
        CreatePlainControl<::Label>(*this, record);
        break;
    case ControlKind::TextField:
        CreatePlainControl<::TextField>(*this, record);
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
        break;
    case ControlKind::Canvas:
        CreatePlainControl<Canvas>(*this, record);
        break;
    }
    BindEvents(*this, record);
}
