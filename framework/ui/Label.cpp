#include "ui/Label.h"

#include <QLabel>

#include "graphics/QtColor.h"
#include "runtime/ClassRecord.h"
#include "ui/NativeText.h"
#include "ui/PropertyRecords.h"

namespace {

QLabel* LabelWidget(QWidget* widget)
{
    return static_cast<QLabel*>(widget);
}

}

void Label::SetText(std::string text)
{
    text_ = std::move(text);
    if (!NativeWidget())
        return;
    // QLabel drops its layout and repaints at every setText, even the same text.
    QString shown = LinesForDisplay(text_);
    if (LabelWidget(NativeWidget())->text() != shown)
        LabelWidget(NativeWidget())->setText(shown);
}

void Label::SetMultiLine(bool multiLine)
{
    multiLine_ = multiLine;
    // QLabel lays its text out again at every setWordWrap, the same or not.
    if (NativeWidget() && LabelWidget(NativeWidget())->wordWrap() != multiLine_)
        LabelWidget(NativeWidget())->setWordWrap(multiLine_);
}

void Label::SetTextColor(Color color)
{
    textColor_ = color;
    if (NativeWidget())
        SetPaletteColor(*NativeWidget(), QPalette::WindowText, ToQColor(textColor_));
}

QWidget* Label::CreateNativeWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void Label::SyncNativeWidget()
{
    SetText(text_);
    SetMultiLine(multiLine_);
    SetTextColor(textColor_);
}

const ClassRecord& Label::StaticClassInfo()
{
    return RuntimeClassRecord("Label", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        record.properties = {
            TextProperty("Text", &Label::SetText),
            PropertyWithoutEffect("TextAlign", "i8"),
            ColorProperty("TextColor", &Label::SetTextColor),
            BooleanProperty("MultiLine", &Label::SetMultiLine),
            PropertyWithoutEffect("Selectable", "b"),
            PropertyWithoutEffect("Transparent", "b"),
        };
        AppendProperties(record.properties, TextStyleProperties());
        AppendProperties(record.properties, DataBindingProperties());
        return record;
    });
}
