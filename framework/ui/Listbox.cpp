#include "ui/Listbox.h"

#include <QListWidget>
#include <utility>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "ui/MainThread.h"
#include "ui/PropertyRecords.h"

namespace {

QListWidget* ListWidget(QWidget* widget)
{
    return static_cast<QListWidget*>(widget);
}

std::vector<std::string> SplitAtCR(const std::string& text)
{
    std::vector<std::string> rows;
    if (text.empty())
        return rows;
    std::size_t start = 0;
    for (auto cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
        rows.push_back(text.substr(start, cr - start));
        start = cr + 1;
    }
    rows.push_back(text.substr(start));
    return rows;
}

// Every window of a kind fills its lists from the same records: each list of
// rows is converted for Qt once and kept.
QStringList DisplayRows(const std::vector<std::string>& rows)
{
    static auto* converted = new std::vector<std::pair<std::vector<std::string>, QStringList>>;
    for (auto& [source, display] : *converted) {
        if (source == rows)
            return display;
    }
    QStringList display;
    display.reserve(qsizetype(rows.size()));
    for (auto& row : rows)
        display.append(QString::fromStdString(row));
    converted->emplace_back(rows, display);
    return display;
}

}

void Listbox::SetInitialValue(const std::string& rows)
{
    RequireMainThread();
    rows_ = SplitAtCR(rows);
    ShowRows();
}

void Listbox::AddRow(std::string row)
{
    RequireMainThread();
    rows_.push_back(std::move(row));
    if (NativeWidget())
        ListWidget(NativeWidget())->addItem(QString::fromStdString(rows_.back()));
}

const std::string& Listbox::List(int64_t row) const
{
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException("list row " + std::to_string(row) + " outside 0.." + std::to_string(ListCount() - 1));
    return rows_[std::size_t(row)];
}

void Listbox::SetScrollBarVertical(bool shown)
{
    RequireMainThread();
    scrollBarVertical_ = shown;
    if (NativeWidget())
        ListWidget(NativeWidget())->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetScrollBarHorizontal(bool shown)
{
    RequireMainThread();
    scrollBarHorizontal_ = shown;
    if (NativeWidget())
        ListWidget(NativeWidget())->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QWidget* Listbox::CreateNativeWidget(QWidget* parent)
{
    return new QListWidget(parent);
}

void Listbox::SyncNativeWidget()
{
    ShowRows();
    SetScrollBarVertical(scrollBarVertical_);
    SetScrollBarHorizontal(scrollBarHorizontal_);
}

void Listbox::ShowRows()
{
    auto* list = ListWidget(NativeWidget());
    if (!list)
        return;
    list->clear();
    // All rows in one insertion: the view lays out once, not once a row.
    list->addItems(DisplayRows(rows_));
}

const ClassRecord& Listbox::StaticClassInfo()
{
    return RuntimeClassRecord("Listbox", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        record.properties = {
            PropertyWithoutEffect("Border", "b"),
            PropertyWithoutEffect("ColumnCount", "i8"),
            PropertyWithoutEffect("ColumnWidths", "s"),
            PropertyWithoutEffect("HasHeading", "b"),
            PropertyWithoutEffect("UseFocusRing", "b"),
            TextProperty("InitialValue", &Listbox::SetInitialValue),
            PropertyWithoutEffect("HeadingIndex", "i8"),
            BooleanProperty("ScrollBarHorizontal", &Listbox::SetScrollBarHorizontal),
            BooleanProperty("ScrollBarVertical", &Listbox::SetScrollBarVertical),
            PropertyWithoutEffect("GridLinesHorizontal", "i8"),
            PropertyWithoutEffect("GridLinesVertical", "i8"),
            PropertyWithoutEffect("DefaultRowHeight", "i8"),
            PropertyWithoutEffect("_ScrollWidth", "i8"),
            PropertyWithoutEffect("_ScrollOffset", "i8"),
            PropertyWithoutEffect("Hierarchical", "b"),
            PropertyWithoutEffect("EnableDrag", "b"),
            PropertyWithoutEffect("EnableDragReorder", "b"),
            PropertyWithoutEffect("RequiresSelection", "b"),
            PropertyWithoutEffect("SelectionType", "i8"),
            PropertyWithoutEffect("ColumnsResizable", "b"),
            PropertyWithoutEffect("AutoHideScrollbars", "b"),
        };
        AppendProperties(record.properties, TextStyleProperties());
        AppendProperties(record.properties, DataBindingProperties());
        return record;
    });
}
