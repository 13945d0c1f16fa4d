#include "ui/TextControl.h"

#include "graphics/QtColor.h"
#include "ui/NativeText.h"
#include "ui/PropertyRecords.h"

std::string TextControl::Text() const
{
    auto* widget = NativeWidget();
    return widget ? ShownText(*widget) : text_.Get();
}

void TextControl::SetText(std::string text)
{
    text_ = std::move(text);
    if (auto* widget = NativeWidget())
        ShowText(*widget, text_);
}

void TextControl::SetTextColor(Color color)
{
    textColor_ = color;
    if (auto* widget = NativeWidget())
        SetPaletteColor(*widget, QPalette::Text, ToQColor(textColor_));
}

void TextControl::SetBackColor(Color color)
{
    backColor_ = color;
    if (auto* widget = NativeWidget())
        SetPaletteColor(*widget, QPalette::Base, ToQColor(backColor_));
}

void TextControl::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (auto* widget = NativeWidget())
        ShowReadOnly(*widget, readOnly_);
}

void TextControl::SyncNativeWidget()
{
    auto& widget = *NativeWidget();
    ShowText(widget, text_);
    // Both colours in one palette change.
    SetPaletteColors(widget, { { QPalette::Text, ToQColor(textColor_) }, { QPalette::Base, ToQColor(backColor_) } });
    ShowReadOnly(widget, readOnly_);
}

std::vector<PropertyRecord> TextColorProperties()
{
    return {
        ColorProperty("TextColor", &TextControl::SetTextColor),
        ColorProperty("BackColor", &TextControl::SetBackColor),
        PropertyWithoutEffect("Format", "s"),
    };
}

std::vector<PropertyRecord> EditableTextProperties()
{
    std::vector<PropertyRecord> properties = {
        TextProperty("Text", &TextControl::SetText),
        PropertyWithoutEffect("Mask", "s"),
        BooleanProperty("ReadOnly", &TextControl::SetReadOnly),
        PropertyWithoutEffect("LimitText", "i8"),
        PropertyWithoutEffect("AcceptTabs", "b"),
        PropertyWithoutEffect("Alignment", "i8"),
        PropertyWithoutEffect("AutomaticallyCheckSpelling", "b"),
    };
    AppendProperties(properties, TextStyleProperties());
    AppendProperties(properties, DataBindingProperties());
    return properties;
}
