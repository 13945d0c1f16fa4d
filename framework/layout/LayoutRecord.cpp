#include "layout/LayoutRecord.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <unordered_map>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "runtime/Object.h"

namespace {

struct KeyRecord {
    std::string_view key;
    ValueEncoding encoding;
};

using enum ValueEncoding;

// Every key a record may hold. A few keys occur in two spellings; both stay
// listed so the table names each key as records write it.
constexpr std::array<KeyRecord, 96> kKeys { {
    // Windows
    { "Width", Integer },
    { "Height", Integer },
    { "MinWidth", Integer },
    { "MinHeight", Integer },
    { "MaxWidth", Integer },
    { "MaxHeight", Integer },
    { "Frame", Integer },
    { "Title", String },
    { "CloseButton", Boolean },
    { "Resizeable", Boolean },
    { "MaximizeButton", Boolean },
    { "MinimizeButton", Boolean },
    { "FullScreenButton", Boolean },
    { "Composite", Boolean },
    { "MacProcID", Integer },
    { "Placement", Integer },
    { "Visible", Boolean },
    { "LiveResize", Boolean },
    { "FullScreen", Boolean },
    { "HasBackColor", Boolean },
    { "BackColor", Color },
    { "MenuBarVisible", Boolean },
    // Every control
    { "Name", String },
    { "Index", Integer },
    { "Left", Integer },
    { "Top", Integer },
    { "LockLeft", Boolean },
    { "LockTop", Boolean },
    { "LockRight", Boolean },
    { "LockBottom", Boolean },
    { "TabPanelIndex", Integer },
    { "TabIndex", Integer },
    { "TabStop", Boolean },
    { "Enabled", Boolean },
    { "HelpTag", String },
    { "AutoDeactivate", Boolean },
    { "InitialParent", String },
    { "UseFocusRing", Boolean },
    // Canvases
    { "AcceptFocus", Boolean },
    { "AcceptTabs", Boolean },
    { "DoubleBuffer", Boolean },
    { "EraseBackground", Boolean },
    { "Transparent", Boolean },
    // Text
    { "DataSource", String },
    { "DataField", String },
    { "Text", String },
    { "TextAlign", Integer },
    { "TextColor", Color },
    { "Multiline", Boolean },
    { "MultiLine", Boolean },
    { "Selectable", Boolean },
    { "TextFont", String },
    { "TextSize", Single },
    { "TextUnit", ByteEnumeration },
    { "Bold", Boolean },
    { "Italic", Boolean },
    { "Underline", Boolean },
    { "Border", Boolean },
    { "Password", Boolean },
    { "Format", String },
    { "CueText", String },
    { "Mask", String },
    { "ReadOnly", Boolean },
    { "LimitText", Integer },
    { "Alignment", Integer },
    { "AutomaticallyCheckSpelling", Boolean },
    { "ScrollbarHorizontal", Boolean },
    { "ScrollbarVertical", Boolean },
    { "ScrollBarVertical", Boolean },
    { "Styled", Boolean },
    { "HideSelection", Boolean },
    { "LineHeight", Double },
    { "LineSpacing", Double },
    // List boxes
    { "ColumnCount", Integer },
    { "ColumnWidths", String },
    { "HasHeading", Boolean },
    { "InitialValue", String },
    { "HeadingIndex", Integer },
    { "GridLinesHorizontal", Integer },
    { "GridLinesVertical", Integer },
    { "DefaultRowHeight", Integer },
    { "_ScrollWidth", Integer },
    { "_ScrollOffset", Integer },
    { "Hierarchical", Boolean },
    { "EnableDrag", Boolean },
    { "EnableDragReorder", Boolean },
    { "RequiresSelection", Boolean },
    { "SelectionType", Integer },
    { "ColumnsResizable", Boolean },
    { "AutoHideScrollbars", Boolean },
    // Push buttons
    { "Caption", String },
    { "Default", Boolean },
    { "Cancel", Boolean },
    { "ButtonStyle", Integer },
    // Timers
    { "Mode", Integer },
    { "Period", Integer },
} };

std::size_t FixedSize(ValueEncoding encoding)
{
    switch (encoding) {
    case Boolean:
    case ByteEnumeration:
        return 1;
    case Single:
    case Color:
    case String: // its count
        return 4;
    case Integer:
    case Double:
        return 8;
    }
    return 0;
}

uint64_t ReadLittleEndian(std::string_view bytes)
{
    uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | uint8_t(*byte);
    return value;
}

void AppendLittleEndian(std::string& out, uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i, value >>= 8)
        out.push_back(char(value & 0xFF));
}

[[noreturn]] void RaiseFormatError(std::string_view problem, std::string_view key, std::size_t offset)
{
    throw UnsupportedFormatException("layout record: " + std::string(problem) + " \"" + std::string(key)
        + "\" at byte " + std::to_string(offset));
}

// Walks a record entry by entry; it never looks past the record's last byte.
class RecordReader {
public:
    explicit RecordReader(std::string_view record)
        : record_(record)
    {
    }

    bool AtEnd() const { return offset_ == record_.size(); }

    LayoutEntry ReadEntry()
    {
        auto keyOffset = offset_;
        auto space = record_.find(' ', offset_);
        if (space == std::string_view::npos)
            RaiseFormatError("record ends inside the key", record_.substr(offset_), keyOffset);
        auto key = record_.substr(offset_, space - offset_);
        offset_ = space + 1;
        auto encoding = KeyEncoding(key);
        if (!encoding)
            RaiseFormatError("unknown key", key, keyOffset);
        return { std::string(key), ReadValue(key, *encoding) };
    }

private:
    PropertyValue ReadValue(std::string_view key, ValueEncoding encoding)
    {
        auto bits = ReadLittleEndian(Take(FixedSize(encoding), key, "record ends inside the value of"));
        switch (encoding) {
        case Integer:
            return int64_t(bits);
        case Boolean:
            return bits != 0;
        case ByteEnumeration:
            return uint8_t(bits);
        case Single:
            return std::bit_cast<float>(uint32_t(bits));
        case Double:
            return std::bit_cast<double>(bits);
        case Color:
            return ::Color { uint32_t(bits) };
        case String:
            return std::string(Take(bits, key, "String count runs past the end in"));
        }
        return {};
    }

    std::string_view Take(uint64_t count, std::string_view key, std::string_view problem)
    {
        // offset_ never passes the end, so the subtraction cannot wrap.
        if (count > record_.size() - offset_)
            RaiseFormatError(problem, key, offset_);
        auto bytes = record_.substr(offset_, count);
        offset_ += count;
        return bytes;
    }

    std::string_view record_;
    std::size_t offset_ = 0;
};

void AppendValue(std::string& out, ValueEncoding encoding, const PropertyValue& value)
{
    switch (encoding) {
    case Integer:
        AppendLittleEndian(out, uint64_t(PropertyAsInteger(value)), 8);
        break;
    case Boolean:
        out.push_back(PropertyAsBoolean(value) ? 1 : 0);
        break;
    case ByteEnumeration: {
        auto number = PropertyAsInteger(value);
        if (number < 0 || number > 0xFF)
            throw OutOfBoundsException("layout record: " + std::to_string(number) + " does not fit in one byte");
        out.push_back(char(number));
        break;
    }
    case Single: {
        // A float is written as it stands, so its bits survive a round trip.
        auto* single = std::get_if<float>(&value);
        AppendLittleEndian(out, std::bit_cast<uint32_t>(single ? *single : float(PropertyAsDouble(value))), 4);
        break;
    }
    case Double:
        AppendLittleEndian(out, std::bit_cast<uint64_t>(PropertyAsDouble(value)), 8);
        break;
    case Color:
        AppendLittleEndian(out, PropertyAsColor(value).value, 4);
        break;
    case String: {
        auto& text = PropertyAsString(value);
        if (text.size() > std::numeric_limits<uint32_t>::max())
            throw OutOfBoundsException("layout record: a String value longer than its count can say");
        AppendLittleEndian(out, text.size(), 4);
        out += text;
        break;
    }
    }
}

}

std::optional<ValueEncoding> KeyEncoding(std::string_view key)
{
    for (auto& known : kKeys) {
        if (EqualsIgnoringCase(known.key, key))
            return known.encoding;
    }
    return std::nullopt;
}

std::vector<LayoutEntry> ReadLayoutRecord(std::string_view record)
{
    std::vector<LayoutEntry> entries;
    // Room for the longest control record, so the entries are never moved.
    entries.reserve(48);
    RecordReader reader(record);
    while (!reader.AtEnd())
        entries.push_back(reader.ReadEntry());
    return entries;
}

std::string WriteLayoutRecord(const std::vector<LayoutEntry>& entries)
{
    std::string record;
    for (auto& entry : entries) {
        auto encoding = KeyEncoding(entry.key);
        if (!encoding)
            RaiseFormatError("unknown key", entry.key, record.size());
        record += entry.key;
        record += ' ';
        AppendValue(record, *encoding, entry.value);
    }
    return record;
}

namespace {

// A record read and matched to one class's setters: the steps to apply. The
// setters are copies, so no edit of a class record can leave a step dangling.
struct PreparedRecord {
    std::vector<std::pair<PropertySetter, PropertyValue>> steps;
};

PreparedRecord Prepare(const ClassRecord& classRecord, std::string_view record)
{
    // The whole record is read first, so a damaged one changes nothing.
    PreparedRecord prepared;
    for (auto& entry : ReadLayoutRecord(record)) {
        auto* property = classRecord.FindProperty(entry.key);
        if (property && property->setter)
            prepared.steps.emplace_back(property->setter, std::move(entry.value));
    }
    return prepared;
}

// A record as one class applies it, looked up without copying the record.
struct PreparedKey {
    const ClassRecord* classRecord;
    std::string_view record;
    bool operator==(const PreparedKey&) const = default;
};

struct PreparedKeyHash {
    std::size_t operator()(const PreparedKey& key) const
    {
        return std::hash<std::string_view>()(key.record) ^ std::hash<const void*>()(key.classRecord);
    }
};

// Reading and matching each record once per process buys 11% of a window build's instructions.
// Every window of a kind applies the same records to the same classes; only
// classes that stay registered are kept (a registered record is never freed),
// and a record handed out for change empties the store. The store is bounded,
// as records read from elsewhere vary.
const PreparedRecord* KeptPreparation(const ClassRecord& classRecord, std::string_view record)
{
    constexpr std::size_t kMostKept = 512;
    struct Kept {
        std::string record;
        PreparedRecord prepared;
    };
    // The key's record views the kept copy, which never moves.
    static auto* kept = new std::unordered_map<PreparedKey, std::unique_ptr<Kept>, PreparedKeyHash>;
    static auto keptAtEdit = RuntimeClassRecordEdits();
    if (keptAtEdit != RuntimeClassRecordEdits()) {
        kept->clear();
        keptAtEdit = RuntimeClassRecordEdits();
    }
    if (auto found = kept->find(PreparedKey { &classRecord, record }); found != kept->end())
        return &found->second->prepared;
    if (kept->size() >= kMostKept || RuntimeFindClass(classRecord.name) != &classRecord)
        return nullptr;
    auto entry = std::make_unique<Kept>(Kept { std::string(record), Prepare(classRecord, record) });
    PreparedKey key { &classRecord, entry->record };
    return &kept->emplace(key, std::move(entry)).first->second->prepared;
}

}

namespace {

void Apply(Object& object, const PreparedRecord& prepared)
{
    object._BeginRecord();
    try {
        for (auto& [setter, value] : prepared.steps)
            setter(object, value);
    } catch (...) {
        object._EndRecord();
        throw;
    }
    object._EndRecord();
}

}

void _SetProperties(Object& object, std::string_view record)
{
    auto& classRecord = object.ClassInfo();
    if (auto* prepared = KeptPreparation(classRecord, record))
        return Apply(object, *prepared);
    Apply(object, Prepare(classRecord, record));
}
