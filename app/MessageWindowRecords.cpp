#include "app/MessageWindowRecords.h"

#include <string>

#include "app/LayoutDefaults.h"
#include "layout/LayoutTemplate.h"
#include "ui/Control.h"

namespace MessageWindowRecords {
namespace {

using namespace std::string_literals;
using namespace LayoutDefaults;

const LayoutTemplate kMessage {
    { "TextUnit", "Transparent", "Selectable", "TabStop", "TabIndex", "DataField", "DataSource", "Enabled",
        "MultiLine", "TextColor", "TextAlign", "Text", "Underline", "Italic", "Bold", "TextSize", "TextFont",
        "LockBottom", "LockRight", "LockTop", "LockLeft", "AutoDeactivate", "HelpTag", "InitialParent", "Height",
        "Width", "Top", "Left", "Visible", "TabPanelIndex", "Index", "Name" },
    { &kLabelValues, &kFontValues, &kTextValues, &kControlValues },
};

const LayoutTemplate kOKButton {
    { "TextUnit", "ButtonStyle", "TabStop", "TabIndex", "Enabled", "Cancel", "Default", "Caption", "Underline",
        "Italic", "Bold", "TextSize", "TextFont", "LockBottom", "LockRight", "LockTop", "LockLeft", "AutoDeactivate",
        "HelpTag", "InitialParent", "Height", "Width", "Top", "Left", "Visible", "TabPanelIndex", "Index", "Name" },
    { &kFontValues, &kControlValues },
};

}

std::string_view Window()
{
    static const std::string record = WriteLayoutRecord(kWindow, "MessageWindow",
        { { "Width", 388 }, { "Height", 100 }, { "Title", ""s }, { "Resizeable", true }, { "MaximizeButton", true },
            { "MinimizeButton", true }, { "HasBackColor", false }, { "BackColor", kWhite },
            { "MenuBarVisible", true } });
    return record;
}

std::string_view Message()
{
    static const std::string record = WriteLayoutRecord(kMessage, "Message",
        { { "Name", "Message"s }, { "Index", Control::kNoIndex }, { "Left", 20 }, { "Top", 14 }, { "Width", 348 },
            { "Height", 52 }, { "TabIndex", 0 }, { "MultiLine", true }, { "Text", ""s }, { "TextFont", "MS明朝"s } });
    return record;
}

std::string_view OKButton()
{
    static const std::string record = WriteLayoutRecord(kOKButton, "OKButton",
        { { "Name", "OKButton"s }, { "Index", Control::kNoIndex }, { "Left", 240 }, { "Top", 71 }, { "Width", 69 },
            { "Height", 22 }, { "TabIndex", 1 }, { "ButtonStyle", 0 }, { "Cancel", false }, { "Default", true },
            { "Caption", "OK"s }, { "TextFont", "System"s } });
    return record;
}

}
