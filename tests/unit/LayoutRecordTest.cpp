#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

#include "layout/LayoutRecord.h"
#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/TestSeams.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

std::string Bytes(std::initializer_list<uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string Integer(int64_t value)
{
    return WriteLayoutRecord({ { "Width", value } }).substr(6);
}

struct EncodingCase {
    const char* key;
    PropertyValue value;
    std::string bytes;
};

void PrintTo(const EncodingCase& encoding, std::ostream* out)
{
    *out << encoding.key;
}

class LayoutRecordEncodings : public testing::TestWithParam<EncodingCase> { };

TEST_P(LayoutRecordEncodings, WriteAndReadBack)
{
    auto& [key, value, bytes] = GetParam();
    auto record = key + " "s + bytes;
    EXPECT_EQ(WriteLayoutRecord({ { key, value } }), record);

    auto entries = ReadLayoutRecord(record);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, key);
    EXPECT_EQ(entries[0].value, value);
}

INSTANTIATE_TEST_SUITE_P(OnePerEncoding, LayoutRecordEncodings,
    testing::Values(
        EncodingCase { "Width", int64_t { 628 }, Bytes({ 0x74, 0x02, 0, 0, 0, 0, 0, 0 }) },
        EncodingCase { "Index", int64_t { -2147483648LL }, Bytes({ 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF }) },
        EncodingCase { "HeadingIndex", int64_t { -1 }, std::string(8, '\xFF') },
        EncodingCase { "Visible", true, Bytes({ 1 }) },
        EncodingCase { "Bold", false, Bytes({ 0 }) },
        EncodingCase { "TextUnit", uint8_t { 3 }, Bytes({ 3 }) },
        EncodingCase { "TextSize", 12.0f, Bytes({ 0, 0, 0x40, 0x41 }) },
        EncodingCase { "LineSpacing", 1.0, Bytes({ 0, 0, 0, 0, 0, 0, 0xF0, 0x3F }) },
        EncodingCase { "BackColor", RGB(255, 128, 0), Bytes({ 0x00, 0x80, 0xFF, 0x00 }) },
        EncodingCase { "TextFont", "MS 明朝"s, Bytes({ 9, 0, 0, 0 }) + "MS 明朝" },
        EncodingCase { "HelpTag", ""s, Bytes({ 0, 0, 0, 0 }) }),
    [](auto& info) { return std::string(info.param.key); });

TEST(LayoutRecordKeys, MatchIgnoringLetterCase)
{
    EXPECT_EQ(KeyEncoding("multiline"), ValueEncoding::Boolean);
    EXPECT_EQ(KeyEncoding("SCROLLBARVERTICAL"), ValueEncoding::Boolean);
    EXPECT_EQ(KeyEncoding("_scrollwidth"), ValueEncoding::Integer);
    EXPECT_EQ(KeyEncoding("Widths"), std::nullopt);
    EXPECT_EQ(KeyEncoding(""), std::nullopt);

    auto entries = ReadLayoutRecord("wIDTH " + Integer(5));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "wIDTH");
    EXPECT_EQ(entries[0].value, PropertyValue(int64_t { 5 }));
}

TEST(LayoutRecordReading, SpacesAndCarriageReturnsInsideValuesDoNotEndTheEntry)
{
    auto rows = "a b\rc d"s;
    auto record = WriteLayoutRecord({ { "Left", int64_t { 32 } }, { "InitialValue", rows }, { "Top", int64_t { 13 } } });

    auto entries = ReadLayoutRecord(record);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].value, PropertyValue(int64_t { 32 }));
    EXPECT_EQ(entries[1].value, PropertyValue(rows));
    EXPECT_EQ(entries[2].key, "Top");
    EXPECT_EQ(entries[2].value, PropertyValue(int64_t { 13 }));
}

TEST(LayoutRecordReading, EmptyRecordHoldsNoEntries)
{
    EXPECT_TRUE(ReadLayoutRecord("").empty());
}

std::string TestName(std::string_view words)
{
    std::string name;
    for (auto c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return name;
}

struct DamagedCase {
    const char* what;
    std::string record;
    std::string key;
    std::size_t offset;
};

void PrintTo(const DamagedCase& damaged, std::ostream* out)
{
    *out << damaged.what;
}

class DamagedLayoutRecords : public testing::TestWithParam<DamagedCase> { };

TEST_P(DamagedLayoutRecords, RaiseUnsupportedFormatNamingKeyAndOffset)
{
    auto& damaged = GetParam();
    try {
        ReadLayoutRecord(damaged.record);
        FAIL() << damaged.what << " was read";
    } catch (const UnsupportedFormatException& e) {
        EXPECT_THAT(e.Message(), HasSubstr("\"" + damaged.key + "\"")) << damaged.what;
        EXPECT_THAT(e.Message(), HasSubstr("at byte " + std::to_string(damaged.offset))) << damaged.what;
    }
}

INSTANTIATE_TEST_SUITE_P(ErrorTable, DamagedLayoutRecords,
    testing::Values(
        DamagedCase { "ends inside a key", "Width " + Integer(628) + "Heig", "Heig", 14 },
        DamagedCase { "ends inside an Integer", "Width " + Integer(628).substr(0, 3), "Width", 6 },
        DamagedCase { "ends inside a String count", "Title " + Bytes({ 2, 0 }), "Title", 6 },
        DamagedCase { "unknown key", "Visible " + Bytes({ 1 }) + "Colour " + Bytes({ 0, 0, 0, 0 }), "Colour", 9 },
        DamagedCase { "String count past the end", "Title " + Bytes({ 5, 0, 0, 0 }) + "abc", "Title", 10 },
        DamagedCase { "String count 0xFFFFFFFF", "Title " + Bytes({ 0xFF, 0xFF, 0xFF, 0xFF }) + "abc", "Title", 10 }),
    [](auto& info) { return TestName(info.param.what); });

// A small class chain with properties of its own, to watch what a record sets.
class GadgetBase : public Object {
public:
    static const ClassRecord& StaticClassInfo()
    {
        return RuntimeClassRecord("Test.GadgetBase", [] {
            ClassRecord record;
            record.parent = &Object::StaticClassInfo();
            record.properties.push_back({ "Width", "i8", [](Object& o, const PropertyValue& v) {
                                             Self(o).width = PropertyAsInteger(v);
                                             Self(o).applied.push_back("Width");
                                         },
                {} });
            return record;
        });
    }
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    static GadgetBase& Self(Object& object) { return static_cast<GadgetBase&>(object); }

    std::vector<std::string> applied;
    int64_t width = -1;
};

class Gadget : public GadgetBase {
public:
    static const ClassRecord& StaticClassInfo()
    {
        return RuntimeClassRecord("Test.Gadget", [] {
            ClassRecord record;
            record.parent = &GadgetBase::StaticClassInfo();
            record.properties.push_back({ "MultiLine", "b", [](Object& o, const PropertyValue& v) {
                                             Self(o).multiline = PropertyAsBoolean(v);
                                             Self(o).applied.push_back("MultiLine");
                                         },
                {} });
            record.properties.push_back({ "Caption", "s", [](Object& o, const PropertyValue& v) {
                                             Self(o).caption = PropertyAsString(v);
                                             Self(o).applied.push_back("Caption");
                                         },
                {} });
            record.properties.push_back({ "Text", "s", [](Object&, const PropertyValue&) {
                                             throw NilObjectException("no text here");
                                         },
                {} });
            record.properties.push_back({ "Mode", "i8", {}, {} });
            return record;
        });
    }
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    static Gadget& Self(Object& object) { return static_cast<Gadget&>(object); }

    bool multiline = false;
    std::string caption = "untouched";
};

TEST(LayoutRecordApplying, SetsNamedPropertiesInStoredOrderAndStepsOverTheRest)
{
    auto gadget = MakeRef<Gadget>();
    auto record = WriteLayoutRecord({
        { "Multiline", true },
        { "Mode", int64_t { 2 } },
        { "Left", int64_t { 7 } },
        { "WIDTH", int64_t { 5 } },
    });

    _SetProperties(*gadget, record);

    EXPECT_THAT(gadget->applied, testing::ElementsAre("MultiLine", "Width"));
    EXPECT_TRUE(gadget->multiline);
    EXPECT_EQ(gadget->width, 5);
    EXPECT_EQ(gadget->caption, "untouched");
}

TEST(LayoutRecordApplying, SetterExceptionGoesToTheCallerAfterEarlierEntries)
{
    auto gadget = MakeRef<Gadget>();
    auto record = WriteLayoutRecord({ { "Width", int64_t { 5 } }, { "Text", "x"s }, { "Caption", "late"s } });

    EXPECT_THROW(_SetProperties(*gadget, record), NilObjectException);
    EXPECT_EQ(gadget->width, 5);
    EXPECT_EQ(gadget->caption, "untouched");
}

TEST(LayoutRecordApplying, DamagedRecordChangesNothing)
{
    auto gadget = MakeRef<Gadget>();
    auto record = WriteLayoutRecord({ { "Width", int64_t { 5 } } }) + "Caption";

    EXPECT_THROW(_SetProperties(*gadget, record), UnsupportedFormatException);
    EXPECT_TRUE(gadget->applied.empty());
}

TEST(LayoutRecordApplying, KeptRecordAppliesAlikeEveryTime)
{
    static const auto record = WriteLayoutRecord({ { "Caption", "kept"s }, { "Width", int64_t { 3 } } });
    for (int time = 0; time < 2; ++time) {
        auto gadget = MakeRef<Gadget>();
        _SetProperties(*gadget, record);
        EXPECT_THAT(gadget->applied, testing::ElementsAre("Caption", "Width"));
        EXPECT_EQ(gadget->caption, "kept");
    }
}

// A record kept from before an edit of its class applies the class as edited:
// here a setter swapped and the properties moved to a longer list.
TEST(LayoutRecordApplying, KeptRecordFollowsAnEditedClassRecord)
{
    static const auto record = WriteLayoutRecord({ { "Caption", "first"s } });
    _SetProperties(*MakeRef<Gadget>(), record);
    auto original = Gadget::StaticClassInfo().properties;
    auto& edited = *RuntimeClassRecordForTesting("Test.Gadget");
    for (auto& property : edited.properties) {
        if (property.name == "Caption")
            property.setter = [](Object& o, const PropertyValue&) { Gadget::Self(o).caption = "edited"; };
    }
    edited.properties.resize(edited.properties.size() + 64, { "Spare", "b" });

    auto gadget = MakeRef<Gadget>();
    _SetProperties(*gadget, record);
    RuntimeClassRecordForTesting("Test.Gadget")->properties = original;

    EXPECT_EQ(gadget->caption, "edited");
}

}
