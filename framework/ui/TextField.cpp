#include "ui/TextField.h"

#include <QLineEdit>

#include "runtime/ClassRecord.h"
#include "ui/PropertyRecords.h"

namespace {

QLineEdit& LineEdit(QWidget& widget)
{
    return static_cast<QLineEdit&>(widget);
}

}

void TextField::RaiseOpen()
{
    Open.Raise(Ref<TextField>(this));
}

QWidget* TextField::CreateNativeWidget(QWidget* parent)
{
    return new QLineEdit(parent);
}

std::string TextField::ShownText(QWidget& widget) const
{
    return LineEdit(widget).text().toStdString();
}

void TextField::ShowText(QWidget& widget, const std::string& text)
{
    QString shown = QString::fromStdString(text);
    auto& edit = LineEdit(widget);
    if (edit.text() == shown)
        return;
    edit.setText(shown);
    // A text wider than the field shows its beginning, as a number should.
    edit.setCursorPosition(0);
}

void TextField::ShowReadOnly(QWidget& widget, bool readOnly)
{
    LineEdit(widget).setReadOnly(readOnly);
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
        };
        AppendProperties(record.properties, TextColorProperties());
        record.properties.push_back(PropertyWithoutEffect("CueText", "s"));
        AppendProperties(record.properties, EditableTextProperties());
        return record;
    });
}
