#include "app/MessageWindow.h"

#include "app/MessageWindowRecords.h"
#include "layout/LayoutRecord.h"
#include "runtime/NewObject.h"
#include "runtime/SubclassRecord.h"
#include "ui/SharedWindow.h"

Ref<MessageWindowClass> MessageWindow()
{
    return SharedWindow<MessageWindowClass>();
}

void MessageWindowClass::Layout()
{
    _SetProperties(*this, MessageWindowRecords::Window());
}

void MessageWindowClass::CreateControls()
{
    _CreateControls0();
}

void MessageWindowClass::_CreateControls0()
{
    auto label = __New<::Label>();
    label->RectControl::Constructor();
    _AddControl("Message", label);
    _SetProperties(*Cast<::Label>(_ControlByName("Message")), MessageWindowRecords::Message());

    auto button = __New<PushButton>();
    button->RectControl::Constructor();
    _AddControl("OKButton", button);
    _SetProperties(*Cast<PushButton>(_ControlByName("OKButton")), MessageWindowRecords::OKButton());

    Cast<PushButton>(_ControlByName("OKButton"))->Action.Bind(*this, &MessageWindowClass::OKButton_Action);
}

Ref<::Label> MessageWindowClass::Message()
{
    return Cast<::Label>(_ControlByName("Message"));
}

Ref<PushButton> MessageWindowClass::OKButton()
{
    return Cast<PushButton>(_ControlByName("OKButton"));
}

void MessageWindowClass::OKButton_Action(Ref<PushButton>)
{
    ::MessageWindow()->Close();
}

const ClassRecord& MessageWindowClass::StaticClassInfo()
{
    return RuntimeClassRecord("MessageWindow.MessageWindow", [] {
        auto record = SubclassRecord(Window::StaticClassInfo(), {
            { "MessageWindow.Layout" },
            { "MessageWindow.CreateControls" },
            { "MessageWindow._CreateControls0", {}, "", { { "Hidden", "" } } },
            { "MessageWindow.Message", {}, "Label" },
            { "OKButton", {}, "PushButton" },
            { "OKButton_Action", { "PushButton" } },
        });
        SetEventHandler<MessageWindowClass>(record, "Layout", &MessageWindowClass::Layout);
        SetEventHandler<MessageWindowClass>(record, "CreateControls", &MessageWindowClass::CreateControls);
        return record;
    });
}
