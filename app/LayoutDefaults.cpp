#include "app/LayoutDefaults.h"

#include <string>

namespace LayoutDefaults {

using namespace std::string_literals;

const Values kControlValues {
    { "LockLeft", false },
    { "LockTop", false },
    { "LockRight", false },
    { "LockBottom", false },
    { "TabPanelIndex", 0 },
    { "TabStop", true },
    { "Enabled", true },
    { "Visible", true },
    { "HelpTag", ""s },
    { "AutoDeactivate", true },
    { "InitialParent", ""s },
};

const Values kFontValues {
    { "TextSize", 12.0f },
    { "TextUnit", uint8_t { 0 } },
    { "Bold", false },
    { "Italic", false },
    { "Underline", false },
};

const Values kTextValues {
    { "TextColor", RGB(0, 0, 0) },
    { "DataSource", ""s },
    { "DataField", ""s },
};

const Values kLabelValues {
    { "TextAlign", 0 },
    { "Multiline", false },
    { "Selectable", false },
    { "Transparent", false },
};

namespace {

const Values kWindowValues {
    { "MinWidth", 64 },
    { "MinHeight", 64 },
    { "MaxWidth", 32000 },
    { "MaxHeight", 32000 },
    { "Frame", 0 },
    { "CloseButton", true },
    { "FullScreenButton", false },
    { "Composite", false },
    { "MacProcID", 0 },
    { "Placement", 0 },
    { "Visible", true },
    { "LiveResize", false },
    { "FullScreen", false },
};

}

const LayoutTemplate kWindow {
    { "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight", "Frame", "Title", "CloseButton",
        "Resizeable", "MaximizeButton", "MinimizeButton", "FullScreenButton", "Composite", "MacProcID", "Placement",
        "Visible", "LiveResize", "FullScreen", "HasBackColor", "BackColor", "MenuBarVisible" },
    { &kWindowValues },
};

}
