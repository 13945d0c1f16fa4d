#include "window/KarutaWindowRecords.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/LayoutDefaults.h"
#include "layout/LayoutTemplate.h"
#include "runtime/Exceptions.h"
#include "ui/Control.h"
#include "window/PoemDeck.h"

namespace KarutaWindowRecords {
namespace {

using namespace std::string_literals;
using namespace LayoutDefaults;

constexpr int64_t kNoIndex = ::Control::kNoIndex;

// Left, top, width, height and tab order; the timer's record holds none of them.
struct Place {
    int64_t left = 0, top = 0, width = 0, height = 0, tabIndex = 0;
};

// A control of the list: its name and kind, written once there.
struct ControlId {
    std::string_view name;
    ControlKind kind;
};

namespace Controls {
#define KARUTA_CONTROL_ID(Name, Kind, Declared) constexpr ControlId Name { #Name, ControlKind::Kind };
KARUTA_WINDOW_CONTROLS(KARUTA_CONTROL_ID, KARUTA_CONTROL_ID)
#undef KARUTA_CONTROL_ID
}

struct ControlRow {
    ControlId control;
    int64_t index;
    Place place;
    Values values; // beyond the template
};

const Values kEditValues {
    { "Border", true },
    { "UseFocusRing", true },
    { "BackColor", kWhite },
    { "Format", ""s },
    { "Text", ""s },
    { "Mask", ""s },
    { "ReadOnly", false },
    { "LimitText", 0 },
    { "AcceptTabs", false },
    { "Alignment", 0 },
};

const Values kCanvasValues {
    { "UseFocusRing", true },
    { "AcceptFocus", false },
    { "AcceptTabs", false },
    { "DoubleBuffer", false },
    { "EraseBackground", true },
    { "Transparent", true },
};

const Values kTextFieldValues {
    { "Password", false },
    { "CueText", ""s },
    { "AutomaticallyCheckSpelling", false },
    { "TextFont", "System"s },
};

const Values kTextAreaValues {
    { "Multiline", true },
    { "ScrollbarHorizontal", false },
    { "HideSelection", true },
    { "LineHeight", 0.0 },
    { "LineSpacing", 1.0 },
    { "AutomaticallyCheckSpelling", true },
};

const Values kListboxValues {
    { "Border", true },
    { "ColumnCount", 1 },
    { "ColumnWidths", ""s },
    { "HasHeading", false },
    { "HeadingIndex", -1 },
    { "ScrollbarHorizontal", false },
    { "ScrollBarVertical", true },
    { "GridLinesHorizontal", 0 },
    { "GridLinesVertical", 0 },
    { "DefaultRowHeight", -1 },
    { "_ScrollWidth", -1 },
    { "_ScrollOffset", 0 },
    { "TextFont", "System"s },
    { "Hierarchical", false },
    { "EnableDrag", false },
    { "EnableDragReorder", false },
    { "RequiresSelection", false },
    { "SelectionType", 0 },
    { "ColumnsResizable", false },
    { "AutoHideScrollbars", true },
};

const Values kTimerValues {
    { "Mode", 2 },
    { "Period", 1000 },
};

const LayoutTemplate kCanvas {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "TabStop", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "UseFocusRing",
        "AcceptFocus", "AcceptTabs", "DoubleBuffer", "EraseBackground", "Transparent", "InitialParent" },
    { &kCanvasValues, &kControlValues },
};

const LayoutTemplate kLabel {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "Text", "TextAlign", "TextColor", "Multiline", "Enabled", "Visible",
        "Selectable", "Transparent", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold",
        "Italic", "Underline", "DataSource", "DataField", "InitialParent" },
    { &kLabelValues, &kFontValues, &kTextValues, &kControlValues },
};

const LayoutTemplate kTextField {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "TabStop", "Border", "Password", "UseFocusRing", "TextColor", "BackColor",
        "Enabled", "Format", "Visible", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold",
        "Italic", "Underline", "CueText", "Text", "Mask", "ReadOnly", "LimitText", "AcceptTabs", "Alignment",
        "AutomaticallyCheckSpelling", "DataSource", "DataField", "InitialParent" },
    { &kTextFieldValues, &kEditValues, &kFontValues, &kTextValues, &kControlValues },
};

const LayoutTemplate kTextArea {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "TabStop", "Border", "Multiline", "ScrollbarHorizontal", "ScrollbarVertical",
        "Styled", "UseFocusRing", "TextColor", "BackColor", "Enabled", "Format", "Visible", "HelpTag",
        "AutoDeactivate", "HideSelection", "LineHeight", "LineSpacing", "TextFont", "TextSize", "TextUnit", "Bold",
        "Italic", "Underline", "Text", "Mask", "ReadOnly", "LimitText", "AcceptTabs", "Alignment",
        "AutomaticallyCheckSpelling", "DataSource", "DataField", "InitialParent" },
    { &kTextAreaValues, &kEditValues, &kFontValues, &kTextValues, &kControlValues },
};

const LayoutTemplate kListbox {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "TabStop", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "Border",
        "ColumnCount", "ColumnWidths", "HasHeading", "UseFocusRing", "InitialValue", "HeadingIndex",
        "ScrollbarHorizontal", "ScrollBarVertical", "GridLinesHorizontal", "GridLinesVertical",
        "DefaultRowHeight", "_ScrollWidth", "_ScrollOffset", "TextFont", "TextSize", "TextUnit", "Bold", "Italic",
        "Underline", "Hierarchical", "EnableDrag", "EnableDragReorder", "RequiresSelection", "SelectionType",
        "ColumnsResizable", "AutoHideScrollbars", "DataSource", "DataField", "InitialParent" },
    { &kListboxValues, &kFontValues, &kTextValues, &kControlValues },
};

const LayoutTemplate kPushButton {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "TabStop", "Caption", "Default", "Cancel", "Enabled", "Visible", "HelpTag",
        "AutoDeactivate", "ButtonStyle", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline",
        "InitialParent" },
    { &kFontValues, &kControlValues },
};

const LayoutTemplate kSeparator {
    { "Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
        "TabPanelIndex", "TabIndex", "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate",
        "Enabled" },
    { &kControlValues },
};

const LayoutTemplate kTimer { { "Mode", "Period" }, { &kTimerValues } };

const LayoutTemplate& TemplateOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
    case ControlKind::Card:
    case ControlKind::Canvas:
        return kCanvas;
    case ControlKind::Timer:
        return kTimer;
    case ControlKind::Label:
        return kLabel;
    case ControlKind::TextField:
        return kTextField;
    case ControlKind::TextArea:
        return kTextArea;
    case ControlKind::Separator:
        return kSeparator;
    case ControlKind::Listbox:
        return kListbox;
    case ControlKind::PushButton:
        return kPushButton;
    }
    throw std::logic_error("no record template for this kind of control");
}

Values Parent(std::string_view frame)
{
    return { { "InitialParent", std::string(frame) } };
}

Values LabelText(std::string_view text, std::string_view font, bool bold)
{
    return { { "Text", std::string(text) }, { "TextFont", std::string(font) }, { "Bold", bold } };
}

Values TextAreaLook(bool scrollbar, bool styled, bool visible, std::string_view font)
{
    return { { "ScrollbarVertical", scrollbar }, { "Styled", styled }, { "Visible", visible },
        { "TextFont", std::string(font) } };
}

Values ListRows(int listBox, bool visible, bool focusRing)
{
    return { { "Visible", visible }, { "UseFocusRing", focusRing },
        { "InitialValue", PoemDeck::ListBoxRows(listBox) } };
}

// Creation order.
std::vector<ControlRow> ControlTable()
{
    std::vector<ControlRow> rows;
    rows.reserve(kControlCount);
    rows.push_back({ Controls::CardCanvas, 1, { 132, 67, 90, 170, 0 }, {} });
    rows.push_back({ Controls::FudaCanvas, 1, { 142, 75, 70, 160, 0 }, Parent("CardCanvas$1") });
    rows.push_back({ Controls::CardCanvas, 0, { 21, 69, 90, 170, 1 }, {} });
    rows.push_back({ Controls::FudaCanvas, 0, { 31, 75, 70, 160, 0 }, Parent("CardCanvas$0") });
    rows.push_back({ Controls::StaticText1, kNoIndex, { 108, 11, 30, 21, 2 }, LabelText("お題", "MS 明朝", false) });
    rows.push_back({ Controls::StaticText2, kNoIndex, { 17, 43, 30, 21, 3 }, LabelText("お札", "MS 明朝", false) });
    rows.push_back({ Controls::StaticText3, kNoIndex, { 9, 453, 38, 21, 4 }, LabelText("得点:", "MS 明朝", true) });
    rows.push_back({ Controls::ScoreFiled, kNoIndex, { 55, 454, 60, 20, 5 }, {} });
    rows.push_back({ Controls::StaticText4, kNoIndex, { 9, 484, 50, 16, 6 }, LabelText("総得点:", "MS 明朝", true) });
    rows.push_back({ Controls::TotalScoreField, kNoIndex, { 55, 482, 60, 20, 7 }, {} });
    rows.push_back({ Controls::StaticText5, kNoIndex, { 156, 454, 38, 21, 8 }, LabelText("時間：", "MS 明朝", true) });
    rows.push_back({ Controls::TimeField, kNoIndex, { 203, 455, 60, 20, 9 }, {} });
    rows.push_back({ Controls::MyTimer, kNoIndex, {}, {} });
    rows.push_back({ Controls::Separator1, kNoIndex, { 0, 436, 630, 4, 11 }, {} });
    rows.push_back({ Controls::StartButton, kNoIndex, { 458, 13, 69, 22, 12 },
        { { "LockTop", true }, { "Caption", "開始"s }, { "Default", true }, { "Cancel", false },
            { "ButtonStyle", 0 }, { "TextFont", "魚石行書"s } } });
    rows.push_back({ Controls::OdaiField, kNoIndex, { 145, 4, 280, 41, 13 }, TextAreaLook(false, false, true, "MS明朝") });
    rows.push_back({ Controls::ListBox1, kNoIndex, { 9, 511, 234, 45, 14 }, ListRows(1, false, false) });
    rows.push_back({ Controls::ListBox2, kNoIndex, { 796, 484, 170, 45, 15 }, ListRows(2, true, true) });
    rows.push_back({ Controls::ListBox3, kNoIndex, { 9, 561, 234, 45, 16 }, ListRows(3, true, true) });
    rows.push_back({ Controls::ListBox4, kNoIndex, { 796, 535, 170, 45, 17 }, ListRows(4, true, true) });
    rows.push_back({ Controls::StaticText6, kNoIndex, { 275, 453, 38, 21, 18 }, LabelText("回数：", "MS 明朝", true) });
    rows.push_back({ Controls::KaisuField, kNoIndex, { 325, 454, 60, 20, 19 }, {} });
    rows.push_back({ Controls::StaticText7, kNoIndex, { 275, 482, 38, 21, 20 }, LabelText("称号：", "MS 明朝", true) });
    rows.push_back({ Controls::StaticText8, kNoIndex, { 141, 486, 58, 16, 21 }, LabelText("最高得点:", "MS 明朝", true) });
    rows.push_back({ Controls::HighScoreField, kNoIndex, { 203, 482, 60, 20, 22 }, {} });
    rows.push_back({ Controls::ShogoText, kNoIndex, { 316, 483, 91, 20, 23 }, LabelText("", "平成明朝", false) });
    rows.push_back({ Controls::Separator2, kNoIndex, { 0, 249, 630, 4, 24 }, {} });
    rows.push_back({ Controls::CardCanvas, 2, { 241, 70, 90, 170, 25 }, {} });
    rows.push_back({ Controls::FudaCanvas, 2, { 251, 76, 70, 160, 0 }, Parent("CardCanvas$2") });
    rows.push_back({ Controls::CardCanvas, 3, { 355, 70, 90, 170, 26 }, {} });
    rows.push_back({ Controls::FudaCanvas, 3, { 365, 76, 70, 160, 0 }, Parent("CardCanvas$3") });
    rows.push_back({ Controls::CardCanvas, 4, { 462, 70, 90, 170, 27 }, {} });
    rows.push_back({ Controls::FudaCanvas, 4, { 472, 76, 70, 160, 0 }, Parent("CardCanvas$4") });
    rows.push_back({ Controls::CardCanvas, 5, { 21, 258, 90, 170, 28 }, {} });
    rows.push_back({ Controls::FudaCanvas, 5, { 31, 264, 70, 160, 0 }, Parent("CardCanvas$5") });
    rows.push_back({ Controls::CardCanvas, 6, { 132, 258, 90, 170, 29 }, {} });
    rows.push_back({ Controls::FudaCanvas, 6, { 142, 264, 70, 160, 0 }, Parent("CardCanvas$6") });
    rows.push_back({ Controls::CardCanvas, 7, { 241, 258, 90, 170, 30 }, {} });
    rows.push_back({ Controls::FudaCanvas, 7, { 251, 264, 70, 160, 0 }, Parent("CardCanvas$7") });
    rows.push_back({ Controls::CardCanvas, 8, { 355, 259, 90, 170, 31 }, {} });
    rows.push_back({ Controls::FudaCanvas, 8, { 365, 265, 70, 160, 0 }, Parent("CardCanvas$8") });
    rows.push_back({ Controls::CardCanvas, 9, { 462, 259, 90, 170, 32 }, {} });
    rows.push_back({ Controls::FudaCanvas, 9, { 472, 265, 70, 160, 0 }, Parent("CardCanvas$9") });
    rows.push_back({ Controls::MyField, kNoIndex, { 355, 511, 205, 30, 33 }, TextAreaLook(true, true, false, "System") });
    rows.push_back({ Controls::MyCanvas, kNoIndex, { 419, 452, 50, 50, 34 }, {} });
    return rows;
}

std::string Encode(const ControlRow& row)
{
    Values own = row.values;
    // The timer's record holds only its mode and period.
    if (row.control.kind != ControlKind::Timer) {
        own.insert(own.begin(),
            { { "Name", std::string(row.control.name) }, { "Index", row.index }, { "Left", row.place.left },
                { "Top", row.place.top }, { "Width", row.place.width }, { "Height", row.place.height },
                { "TabIndex", row.place.tabIndex } });
    }
    return WriteLayoutRecord(TemplateOf(row.control.kind), row.control.name, own);
}

// Built in place: the controls' views point into the strings beside them.
struct EncodedRecords {
    EncodedRecords()
    {
        auto rows = ControlTable();
        for (auto& row : rows)
            bytes.push_back(Encode(row));
        for (std::size_t i = 0; i < rows.size(); ++i)
            controls.push_back({ rows[i].control.name, rows[i].control.kind, rows[i].index, bytes[i] });
    }

    std::vector<std::string> bytes;
    std::vector<ControlRecord> controls;
};

}

std::string_view Window()
{
    static const std::string record = WriteLayoutRecord(kWindow, "KarutaWindow",
        { { "Width", 628 }, { "Height", 620 }, { "Title", "Tesselune（てせるーね）"s }, { "Resizeable", false },
            { "MaximizeButton", false }, { "MinimizeButton", false }, { "HasBackColor", true },
            { "BackColor", RGB(255, 128, 0) }, { "MenuBarVisible", false } });
    return record;
}

const ControlRecord& Control(int number)
{
    if (number < 1 || number > kControlCount)
        throw OutOfBoundsException("no control " + std::to_string(number) + " in the main window's layout");
    static const EncodedRecords records;
    return records.controls[number - 1];
}

}
