#include "app/MessageWindowRecords.h"

#include <string>

#include "layout/LayoutRecord.h"
#include "ui/Control.h"

namespace MessageWindowRecords {

using namespace std::string_literals;

std::string_view Window()
{
    static const std::string record = WriteLayoutRecord({
        { "Width", 388 },
        { "Height", 100 },
        { "MinWidth", 64 },
        { "MinHeight", 64 },
        { "MaxWidth", 32000 },
        { "MaxHeight", 32000 },
        { "Frame", 0 },
        { "Title", ""s },
        { "CloseButton", true },
        { "Resizeable", true },
        { "MaximizeButton", true },
        { "MinimizeButton", true },
        { "FullScreenButton", false },
        { "Composite", false },
        { "MacProcID", 0 },
        { "Placement", 0 },
        { "Visible", true },
        { "LiveResize", false },
        { "FullScreen", false },
        { "HasBackColor", false },
        { "BackColor", RGB(255, 255, 255) },
        { "MenuBarVisible", true },
    });
    return record;
}

std::string_view Message()
{
    static const std::string record = WriteLayoutRecord({
        { "TextUnit", uint8_t { 0 } },
        { "Transparent", false },
        { "Selectable", false },
        { "TabStop", true },
        { "TabIndex", 0 },
        { "DataField", ""s },
        { "DataSource", ""s },
        { "Enabled", true },
        { "MultiLine", true },
        { "TextColor", RGB(0, 0, 0) },
        { "TextAlign", 0 },
        { "Text", ""s },
        { "Underline", false },
        { "Italic", false },
        { "Bold", false },
        { "TextSize", 12.0f },
        { "TextFont", "MS明朝"s },
        { "LockBottom", false },
        { "LockRight", false },
        { "LockTop", false },
        { "LockLeft", false },
        { "AutoDeactivate", true },
        { "HelpTag", ""s },
        { "InitialParent", ""s },
        { "Height", 52 },
        { "Width", 348 },
        { "Top", 14 },
        { "Left", 20 },
        { "Visible", true },
        { "TabPanelIndex", 0 },
        { "Index", Control::kNoIndex },
        { "Name", "Message"s },
    });
    return record;
}

std::string_view OKButton()
{
    static const std::string record = WriteLayoutRecord({
        { "TextUnit", uint8_t { 0 } },
        { "ButtonStyle", 0 },
        { "TabStop", true },
        { "TabIndex", 1 },
        { "Enabled", true },
        { "Cancel", false },
        { "Default", true },
        { "Caption", "OK"s },
        { "Underline", false },
        { "Italic", false },
        { "Bold", false },
        { "TextSize", 12.0f },
        { "TextFont", "System"s },
        { "LockBottom", false },
        { "LockRight", false },
        { "LockTop", false },
        { "LockLeft", false },
        { "AutoDeactivate", true },
        { "HelpTag", ""s },
        { "InitialParent", ""s },
        { "Height", 22 },
        { "Width", 69 },
        { "Top", 71 },
        { "Left", 240 },
        { "Visible", true },
        { "TabPanelIndex", 0 },
        { "Index", Control::kNoIndex },
        { "Name", "OKButton"s },
    });
    return record;
}

}
