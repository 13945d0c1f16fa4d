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
        };
        AppendProperties(record.properties, TextColorProperties());
        AppendProperties(record.properties, {
            PropertyWithoutEffect("HideSelection", "b"),
            PropertyWithoutEffect("LineHeight", "f8"),
            PropertyWithoutEffect("LineSpacing", "f8"),
        });
        AppendProperties(record.properties, EditableTextProperties());
        return record;
    });
}
