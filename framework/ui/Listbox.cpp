#include "ui/Listbox.h"

#include <QListWidget>
#include <utility>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "ui/MainThread.h"
#include "ui/PropertyRecords.h"

struct ListboxRows {
    std::vector<std::string> rows;
    QStringList display;
};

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

std::shared_ptr<const ListboxRows> SplitRows(const std::string& text)
{
    auto rows = std::make_shared<ListboxRows>();
    rows->rows = SplitAtCR(text);
    rows->display.reserve(qsizetype(rows->rows.size()));
    for (auto& row : rows->rows)
        rows->display.append(QString::fromStdString(row));
    return rows;
}

// Splitting each text once per process buys 3% of a window build's instructions.
// Every window of a kind fills its lists from the same texts, so their rows
// are shared; no list changes its rows in place. The store is bounded, as
// texts set from elsewhere vary.
std::shared_ptr<const ListboxRows> RowsOf(const std::string& text)
{
    constexpr std::size_t kMostKept = 16;
    static auto* kept = new std::vector<std::pair<std::string, std::shared_ptr<const ListboxRows>>>;
    for (auto& [source, rows] : *kept) {
        if (source == text)
            return rows;
    }
    auto rows = SplitRows(text);
    if (kept->size() < kMostKept)
        kept->emplace_back(text, rows);
    return rows;
}

}

Listbox::Listbox()
    : rows_(RowsOf({}))
{
}

Listbox::~Listbox() = default;

void Listbox::SetInitialValue(const std::string& rows)
{
    // Checked first: the shared store of rows is the main thread's too.
    RequireMainThread();
    rows_ = RowsOf(rows);
    ShowRows();
}

int64_t Listbox::ListCount() const
{
    return int64_t(rows_.Get()->rows.size());
}

const std::string& Listbox::List(int64_t row) const
{
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException("list row " + std::to_string(row) + " outside 0.." + std::to_string(ListCount() - 1));
    return rows_.Get()->rows[std::size_t(row)];
}

void Listbox::SetScrollBarVertical(bool shown)
{
    scrollBarVertical_ = shown;
    if (NativeWidget())
        ListWidget(NativeWidget())->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetScrollBarHorizontal(bool shown)
{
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
    list->addItems(rows_.Get()->display);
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
