#include "ui/TextArea.h"

#include <QPlainTextEdit>

#include "runtime/ClassRecord.h"
#include "ui/NativeText.h"
#include "ui/PropertyRecords.h"

namespace {

QPlainTextEdit& TextEdit(QWidget& widget)
{
    return static_cast<QPlainTextEdit&>(widget);
}

}

void TextArea::SetMultiLine(bool multiLine)
{
    multiLine_ = multiLine;
    if (NativeWidget())
        TextEdit(*NativeWidget()).setLineWrapMode(multiLine_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextArea::SetScrollBarVertical(bool shown)
{
    scrollBarVertical_ = shown;
    if (NativeWidget())
        TextEdit(*NativeWidget()).setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QWidget* TextArea::CreateNativeWidget(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

void TextArea::SyncNativeWidget()
{
    TextControl::SyncNativeWidget();
    SetMultiLine(multiLine_);
    SetScrollBarVertical(scrollBarVertical_);
}

std::string TextArea::ShownText(QWidget& widget) const
{
    return LinesFromDisplay(TextEdit(widget).toPlainText());
}

void TextArea::ShowText(QWidget& widget, const std::string& text)
{
    QString shown = LinesForDisplay(text);
    auto& edit = TextEdit(widget);
    if (edit.toPlainText() != shown)
        edit.setPlainText(shown);
}

void TextArea::ShowReadOnly(QWidget& widget, bool readOnly)
{
    TextEdit(widget).setReadOnly(readOnly);
}

const ClassRecord& TextArea::StaticClassInfo()
{
    return RuntimeClassRecord("TextArea", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        record.properties = {
            PropertyWithoutEffect("Border", "b"),
            BooleanProperty("MultiLine", &TextArea::SetMultiLine),
            PropertyWithoutEffect("ScrollBarHorizontal", "b"),
            BooleanProperty("ScrollBarVertical", &TextArea::SetScrollBarVertical),
            PropertyWithoutEffect("Styled", "b"),
            PropertyWithoutEffect("UseFocusRing", "b"),
            ColorProperty("TextColor", &TextArea::SetTextColor),
            ColorProperty("BackColor", &TextArea::SetBackColor),
            PropertyWithoutEffect("Format", "s"),
            PropertyWithoutEffect("HideSelection", "b"),
            PropertyWithoutEffect("LineHeight", "f8"),
            PropertyWithoutEffect("LineSpacing", "f8"),
            TextProperty("Text", &TextArea::SetText),
            PropertyWithoutEffect("Mask", "s"),
            BooleanProperty("ReadOnly", &TextArea::SetReadOnly),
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
