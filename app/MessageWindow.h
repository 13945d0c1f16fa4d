#pragma once

#include "runtime/Ref.h"
#include "ui/Label.h"
#include "ui/PushButton.h"
#include "ui/Window.h"

// A small window with one message and an OK button; one shared instance.
class MessageWindow : public Window {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void Layout();
    void CreateControls();
    void _CreateControls0();
    Ref<::Label> Message();
    Ref<PushButton> OKButton();
    void OKButton_Action(Ref<PushButton> sender);
};

using MessageWindowClass = MessageWindow;

// The shared instance: the live message window, or a new one built from its records.
Ref<MessageWindowClass> MessageWindow();
