#include "ui/PushButton.h"

#include <QPushButton>

#include "runtime/ClassRecord.h"
#include "ui/PropertyRecords.h"

namespace {

QPushButton* Button(QWidget* widget)
{
    return static_cast<QPushButton*>(widget);
}

}

void PushButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    if (NativeWidget())
        Button(NativeWidget())->setText(QString::fromStdString(caption_));
}

void PushButton::SetDefault(bool isDefault)
{
    default_ = isDefault;
    if (NativeWidget()) {
        Button(NativeWidget())->setAutoDefault(default_);
        Button(NativeWidget())->setDefault(default_);
    }
}

void PushButton::Push()
{
    RequireMainThread();
    Action.Raise(Ref<PushButton>(this));
}

// A button the user could not press, hidden or disabled, lets the key go by.
bool PushButton::_AnswerWindowKey(WindowKey key)
{
    if (!(key == WindowKey::Return ? Default() : Cancel()))
        return false;
    auto* button = Button(NativeWidget());
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

QWidget* PushButton::CreateNativeWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    QObject::connect(button, &QPushButton::clicked, [this] { Action.Raise(Ref<PushButton>(this)); });
    return button;
}

void PushButton::SyncNativeWidget()
{
    SetCaption(caption_);
    SetDefault(default_);
}

const ClassRecord& PushButton::StaticClassInfo()
{
    return RuntimeClassRecord("PushButton", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        record.events = { { "Action", {}, "" } };
        record.properties = {
            TextProperty("Caption", &PushButton::SetCaption),
            BooleanProperty("Default", &PushButton::SetDefault),
            BooleanProperty("Cancel", &PushButton::SetCancel),
            PropertyWithoutEffect("ButtonStyle", "i8"),
        };
        AppendProperties(record.properties, TextStyleProperties());
        return record;
    });
}
