#include "ui/TextArea.h"

#include <QPlainTextEdit>

#include "graphics/QtColor.h"
#include "runtime/ClassRecord.h"
#include "ui/MainThread.h"
#include "ui/NativeText.h"
#include "ui/PropertyRecords.h"

namespace {

QPlainTextEdit* TextEdit(QWidget* widget)
{
    return static_cast<QPlainTextEdit*>(widget);
}

}

std::string TextArea::Text() const
{
    return NativeWidget() ? LinesFromDisplay(TextEdit(NativeWidget())->toPlainText()) : text_;
}

void TextArea::SetText(std::string text)
{
    RequireMainThread();
    text_ = std::move(text);
    if (!NativeWidget())
        return;
    // The text the area already shows changes nothing and repaints nothing.
    QString shown = LinesForDisplay(text_);
    auto* edit = TextEdit(NativeWidget());
    if (edit->toPlainText() != shown)
        edit->setPlainText(shown);
}

void TextArea::SetMultiLine(bool multiLine)
{
    RequireMainThread();
    multiLine_ = multiLine;
    if (NativeWidget())
        TextEdit(NativeWidget())->setLineWrapMode(multiLine_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextArea::SetScrollBarVertical(bool shown)
{
    RequireMainThread();
    scrollBarVertical_ = shown;
    if (NativeWidget())
        TextEdit(NativeWidget())->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetTextColor(Color color)
{
    RequireMainThread();
    textColor_ = color;
    if (NativeWidget())
        SetPaletteColor(*NativeWidget(), QPalette::Text, ToQColor(textColor_));
}

void TextArea::SetBackColor(Color color)
{
    RequireMainThread();
    backColor_ = color;
    if (NativeWidget())
        SetPaletteColor(*NativeWidget(), QPalette::Base, ToQColor(backColor_));
}

void TextArea::SetReadOnly(bool readOnly)
{
    RequireMainThread();
    readOnly_ = readOnly;
    if (NativeWidget())
        TextEdit(NativeWidget())->setReadOnly(readOnly_);
}

QWidget* TextArea::CreateNativeWidget(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

void TextArea::SyncNativeWidget()
{
    SetText(text_);
    SetMultiLine(multiLine_);
    SetScrollBarVertical(scrollBarVertical_);
    // Both colours in one palette change.
    SetPaletteColors(*NativeWidget(),
        { { QPalette::Text, ToQColor(textColor_) }, { QPalette::Base, ToQColor(backColor_) } });
    SetReadOnly(readOnly_);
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
