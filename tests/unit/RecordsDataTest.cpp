#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/MessageWindowRecords.h"
#include "layout/LayoutRecord.h"
#include "runtime/Exceptions.h"
#include "ui/Control.h"
#include "window/KarutaWindowRecords.h"

using namespace std::string_literals;

namespace {

namespace Records = KarutaWindowRecords;

std::string Bytes(std::initializer_list<uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string_view> AllRecords()
{
    std::vector<std::string_view> records { Records::Window(), MessageWindowRecords::Window(),
        MessageWindowRecords::Message(), MessageWindowRecords::OKButton() };
    for (int number = 1; number <= Records::kControlCount; ++number)
        records.push_back(Records::Control(number).bytes);
    return records;
}

std::optional<PropertyValue> ValueOf(std::string_view record, std::string_view key)
{
    for (auto& entry : ReadLayoutRecord(record)) {
        if (entry.key == key)
            return entry.value;
    }
    return std::nullopt;
}

TEST(LayoutRecordData, EveryRecordReadsToItsEndWithKnownKeysOnly)
{
    std::set<std::string> keys;
    for (auto record : AllRecords()) {
        for (auto& entry : ReadLayoutRecord(record))
            keys.insert(entry.key);
    }
    EXPECT_EQ(AllRecords().size(), 49u);
    EXPECT_EQ(keys.size(), 96u);
}

TEST(LayoutRecordData, MessageWindowRecordSizes)
{
    struct {
        std::string_view record;
        std::size_t entries, bytes;
    } cases[] = {
        { MessageWindowRecords::Window(), 22, 322 },
        { MessageWindowRecords::Message(), 32, 413 },
        { MessageWindowRecords::OKButton(), 28, 357 },
    };
    for (auto& [record, entries, bytes] : cases) {
        EXPECT_EQ(ReadLayoutRecord(record).size(), entries);
        EXPECT_EQ(record.size(), bytes);
    }
    EXPECT_EQ(ValueOf(MessageWindowRecords::Message(), "MultiLine"), PropertyValue(true));
}

TEST(LayoutRecordData, MainWindowRecordBeginsWithItsSize)
{
    auto expected = Bytes({ 0x57, 0x69, 0x64, 0x74, 0x68, 0x20, 0x74, 0x02, 0, 0, 0, 0, 0, 0, //
        0x48, 0x65, 0x69, 0x67, 0x68, 0x74, 0x20, 0x6C, 0x02, 0, 0, 0, 0, 0, 0 });
    EXPECT_EQ(Records::Window().substr(0, expected.size()), expected);
    EXPECT_EQ(ReadLayoutRecord(Records::Window()).size(), 22u);
}

TEST(LayoutRecordData, ControlsInCreationOrder)
{
    std::vector<std::string_view> names;
    for (int number = 1; number <= Records::kControlCount; ++number)
        names.push_back(Records::Control(number).name);
    EXPECT_THAT(names,
        testing::ElementsAre("CardCanvas", "FudaCanvas", "CardCanvas", "FudaCanvas", "StaticText1", "StaticText2",
            "StaticText3", "ScoreFiled", "StaticText4", "TotalScoreField", "StaticText5", "TimeField", "MyTimer",
            "Separator1", "StartButton", "OdaiField", "ListBox1", "ListBox2", "ListBox3", "ListBox4", "StaticText6",
            "KaisuField", "StaticText7", "StaticText8", "HighScoreField", "ShogoText", "Separator2", "CardCanvas",
            "FudaCanvas", "CardCanvas", "FudaCanvas", "CardCanvas", "FudaCanvas", "CardCanvas", "FudaCanvas",
            "CardCanvas", "FudaCanvas", "CardCanvas", "FudaCanvas", "CardCanvas", "FudaCanvas", "CardCanvas",
            "FudaCanvas", "MyField", "MyCanvas"));
    EXPECT_THROW(Records::Control(0), OutOfBoundsException);
    EXPECT_THROW(Records::Control(46), OutOfBoundsException);
}

TEST(LayoutRecordData, EachControlRecordNamesItsControlAndIndex)
{
    const std::map<std::string_view, std::size_t> entriesOfControl {
        { "CardCanvas", 24 }, { "FudaCanvas", 24 }, { "MyCanvas", 24 }, { "StaticText1", 31 }, { "StaticText2", 31 },
        { "StaticText3", 31 }, { "StaticText4", 31 }, { "StaticText5", 31 }, { "StaticText6", 31 },
        { "StaticText7", 31 }, { "StaticText8", 31 }, { "ShogoText", 31 }, { "ScoreFiled", 40 },
        { "TotalScoreField", 40 }, { "TimeField", 40 }, { "KaisuField", 40 }, { "HighScoreField", 40 },
        { "OdaiField", 45 }, { "MyField", 45 }, { "ListBox1", 47 }, { "ListBox2", 47 }, { "ListBox3", 47 },
        { "ListBox4", 47 }, { "StartButton", 28 }, { "Separator1", 18 }, { "Separator2", 18 }, { "MyTimer", 2 },
    };
    for (int number = 1; number <= Records::kControlCount; ++number) {
        auto& control = Records::Control(number);
        EXPECT_EQ(ReadLayoutRecord(control.bytes).size(), entriesOfControl.at(control.name)) << control.name;
        if (control.name == "MyTimer")
            continue;
        EXPECT_EQ(ValueOf(control.bytes, "Name"), PropertyValue(std::string(control.name)));
        EXPECT_EQ(ValueOf(control.bytes, "Index"), PropertyValue(control.index)) << control.name;
    }
}

TEST(LayoutRecordData, TimerRecordHoldsOnlyModeAndPeriod)
{
    auto& timer = Records::Control(13);
    EXPECT_EQ(timer.name, "MyTimer");
    EXPECT_EQ(timer.index, Control::kNoIndex);
    EXPECT_EQ(timer.bytes.size(), 28u);
    EXPECT_EQ(ValueOf(timer.bytes, "Mode"), PropertyValue(int64_t { 2 }));
    EXPECT_EQ(ValueOf(timer.bytes, "Period"), PropertyValue(int64_t { 1000 }));
}

TEST(LayoutRecordData, CardFrameRecordBeginsWithNameAndSlot)
{
    auto& frame = Records::Control(1);
    auto expected = Bytes({ 0x4E, 0x61, 0x6D, 0x65, 0x20, 0x0A, 0, 0, 0 }) + "CardCanvas" + "Index "
        + Bytes({ 1, 0, 0, 0, 0, 0, 0, 0 });
    EXPECT_EQ(frame.bytes.substr(0, expected.size()), expected);
    EXPECT_EQ(frame.index, 1);

    auto single = Records::Control(5).bytes;
    auto index = "Index "s + Bytes({ 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF });
    EXPECT_NE(single.find(index), std::string_view::npos);
}

TEST(LayoutRecordData, TabOrderOfTheWindowsChildrenSkipsTen)
{
    std::vector<int64_t> order;
    for (int number = 1; number <= Records::kControlCount; ++number) {
        auto bytes = Records::Control(number).bytes;
        auto tabIndex = ValueOf(bytes, "TabIndex");
        if (!tabIndex)
            continue;
        if (ValueOf(bytes, "InitialParent") == PropertyValue(""s))
            order.push_back(PropertyAsInteger(*tabIndex));
        else
            EXPECT_EQ(PropertyAsInteger(*tabIndex), 0);
    }
    std::vector<int64_t> expected;
    for (int64_t place = 0; place <= 34; ++place) {
        if (place != 10)
            expected.push_back(place);
    }
    EXPECT_EQ(order, expected);
}

TEST(LayoutRecordData, ValuesThatDifferFromTheirClass)
{
    struct {
        int control;
        const char* key;
        PropertyValue value;
    } cases[] = {
        { 2, "InitialParent", "CardCanvas$1"s },
        { 43, "InitialParent", "CardCanvas$9"s },
        { 7, "TextFont", "MS 明朝"s },
        { 7, "Bold", true },
        { 15, "LockTop", true },
        { 15, "TextFont", "魚石行書"s },
        { 16, "TextFont", "MS明朝"s },
        { 16, "ScrollbarVertical", false },
        { 17, "Visible", false },
        { 17, "UseFocusRing", false },
        { 18, "UseFocusRing", true },
        { 44, "Styled", true },
        { 44, "Visible", false },
    };
    for (auto& [control, key, value] : cases)
        EXPECT_EQ(ValueOf(Records::Control(control).bytes, key), value) << control << " " << key;
    EXPECT_EQ(ValueOf(Records::Window(), "BackColor"), PropertyValue(RGB(255, 128, 0)));
}

// Needs the real poem deck: the row texts make up almost all of it.
TEST(LayoutRecordData, ListBox1RecordIsTheLongest)
{
    auto& listBox = Records::Control(17);
    EXPECT_EQ(listBox.name, "ListBox1");
    EXPECT_EQ(listBox.bytes.size(), 12544u);
    auto records = AllRecords();
    auto longest = std::max_element(records.begin(), records.end(),
        [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
    EXPECT_EQ(longest->size(), listBox.bytes.size());
}

}
