#include "ui/TextField.h"

#include <QLineEdit>

#include "graphics/QtColor.h"
#include "runtime/ClassRecord.h"
#include "ui/MainThread.h"
#include "ui/NativeText.h"
#include "ui/PropertyRecords.h"

namespace {

QLineEdit* LineEdit(QWidget* widget)
{
    return static_cast<QLineEdit*>(widget);
}

}

std::string TextField::Text() const
{
    return NativeWidget() ? LineEdit(NativeWidget())->text().toStdString() : text_;
}

void TextField::SetText(std::string text)
{
    RequireMainThread();
    text_ = std::move(text);
    if (!NativeWidget())
        return;
    // The text the field already shows changes nothing and repaints nothing.
    QString shown = QString::fromStdString(text_);
    auto* edit = LineEdit(NativeWidget());
    if (edit->text() == shown)
        return;
    edit->setText(shown);
    // A text wider than the field shows its beginning, as a number should.
    edit->setCursorPosition(0);
}

void TextField::SetTextColor(Color color)
{
    RequireMainThread();
    textColor_ = color;
    if (NativeWidget())
        SetPaletteColor(*NativeWidget(), QPalette::Text, ToQColor(textColor_));
}

void TextField::SetBackColor(Color color)
{
    RequireMainThread();
    backColor_ = color;
    if (NativeWidget())
        SetPaletteColor(*NativeWidget(), QPalette::Base, ToQColor(backColor_));
}

void TextField::SetReadOnly(bool readOnly)
{
    RequireMainThread();
    readOnly_ = readOnly;
    if (NativeWidget())
        LineEdit(NativeWidget())->setReadOnly(readOnly_);
}

void TextField::RaiseOpen()
{
    Open.Raise(Ref<TextField>(this));
}

QWidget* TextField::CreateNativeWidget(QWidget* parent)
{
    return new QLineEdit(parent);
}

void TextField::SyncNativeWidget()
{
    SetText(text_);
    // Both colours in one palette change.
    SetPaletteColors(*NativeWidget(),
        { { QPalette::Text, ToQColor(textColor_) }, { QPalette::Base, ToQColor(backColor_) } });
    SetReadOnly(readOnly_);
}

const ClassRecord& TextField::StaticClassInfo()
{
    return RuntimeClassRecord("TextField", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        record.events = { { "Open", {}, "" } };
        record.properties = {
            PropertyWithoutEffect("Border", "b"),
            PropertyWithoutEffect("Password", "b"),
            PropertyWithoutEffect("UseFocusRing", "b"),
            ColorProperty("TextColor", &TextField::SetTextColor),
            ColorProperty("BackColor", &TextField::SetBackColor),
            PropertyWithoutEffect("Format", "s"),
            PropertyWithoutEffect("CueText", "s"),
            TextProperty("Text", &TextField::SetText),
            PropertyWithoutEffect("Mask", "s"),
            BooleanProperty("ReadOnly", &TextField::SetReadOnly),
            PropertyWithoutEffect("LimitText", "i8"),
            PropertyWithoutEffect("AcceptTabs", "b"),
            PropertyWithoutEffect("Alignment", "i8"),
            PropertyWithoutEffect("AutomaticallyCheckSpelling", "b"),
        };
        AppendProperties(record.properties, TextStyleProperties());
        AppendProperties(record.properties, DataBindingProperties());
        return record;
    });
}
