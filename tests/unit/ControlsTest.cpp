#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <thread>

#include "plugin/Separator.h"
#include "runtime/Exceptions.h"
#include "support/TestWindow.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Listbox.h"
#include "ui/PushButton.h"
#include "ui/TextArea.h"
#include "ui/TextField.h"
#include "ui/Timer.h"

namespace {

class ControlsTest : public WindowTestBase {
protected:
    // A control of class T made, constructed and registered on a shown window.
    template <class T>
    Ref<T> Make(const std::string& name = "Control")
    {
        if (!window)
            window = OpenWindow();
        auto control = window->__New<T>();
        if constexpr (std::is_base_of_v<RectControl, T>)
            control->Constructor();
        window->_AddControl(name, control);
        return control;
    }

    // Applies one value the way a layout record does: through the property
    // of that name, whatever its letter case.
    static void Apply(Object& object, std::string_view key, PropertyValue value)
    {
        auto* property = object.ClassInfo().FindProperty(key);
        ASSERT_NE(property, nullptr) << key;
        ASSERT_TRUE(property->setter) << key;
        property->setter(object, value);
    }

    Ref<TestWindow> window;
};

TEST_F(ControlsTest, TimerCallActionRaisesActionWithTheTimerAsSender)
{
    auto timer = Make<Timer>("MyTimer");
    std::vector<Ref<Timer>> senders;
    timer->Action.Bind([&](Ref<Timer> sender) { senders.push_back(sender); });

    timer->_CallAction();

    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], timer);
}

TEST_F(ControlsTest, ARepeatingTimerFires)
{
    auto timer = Make<Timer>("MyTimer");
    int firings = 0;
    timer->Action.Bind([&](Ref<Timer>) { ++firings; });

    Apply(*timer, "Mode", int64_t(2));
    Apply(*timer, "Period", int64_t(50));

    EXPECT_TRUE(WaitUntil([&] { return firings >= 2; }));
    EXPECT_EQ(timer->Mode(), 2);
}

TEST_F(ControlsTest, ASingleShotTimerTurnsItselfOff)
{
    auto timer = Make<Timer>("Once");
    int firings = 0;
    timer->Action.Bind([&](Ref<Timer>) { ++firings; });
    timer->SetPeriod(10);
    timer->SetMode(1);

    ASSERT_TRUE(WaitUntil([&] { return firings == 1; }));
    EXPECT_EQ(timer->Mode(), 0);
}

TEST_F(ControlsTest, ClosingTheWindowStopsItsTimers)
{
    auto timer = Make<Timer>("MyTimer");
    int firings = 0;
    timer->Action.Bind([&](Ref<Timer>) { ++firings; });
    timer->SetPeriod(10);
    timer->SetMode(2);

    window->Close();
    QTest::qWait(60);

    EXPECT_EQ(firings, 0);
}

struct ListRowsCase {
    const char* initialValue;
    std::vector<std::string> rows;
};

void PrintTo(const ListRowsCase& rowsCase, std::ostream* out)
{
    *out << rowsCase.rows.size() << " rows";
}

class ListboxRowsTest : public ControlsTest, public testing::WithParamInterface<ListRowsCase> { };

TEST_P(ListboxRowsTest, InitialValueSplitsAtCR)
{
    auto list = Make<Listbox>("ListBox1");
    Apply(*list, "InitialValue", std::string(GetParam().initialValue));

    ASSERT_EQ(list->ListCount(), int64_t(GetParam().rows.size()));
    for (std::size_t row = 0; row < GetParam().rows.size(); ++row)
        EXPECT_EQ(list->List(int64_t(row)), GetParam().rows[row]);
    EXPECT_THROW(list->List(-1), OutOfBoundsException);
    EXPECT_THROW(list->List(list->ListCount()), OutOfBoundsException);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListboxRowsTest,
    testing::Values(ListRowsCase { "", {} }, ListRowsCase { "あきのたの", { "あきのたの" } },
        ListRowsCase { "a\rb c\rd", { "a", "b c", "d" } }, ListRowsCase { "a\r\rb", { "a", "", "b" } }));

TEST_F(ControlsTest, ALabelShowsEachCRAsALineBreakAndKeepsItsText)
{
    auto label = Make<Label>("Message");
    label->SetText("ゲーム終了です。\rあなたの総得点は57です。");

    EXPECT_EQ(label->Text(), "ゲーム終了です。\rあなたの総得点は57です。");
    auto* shown = static_cast<QLabel*>(label->NativeWidget());
    EXPECT_EQ(shown->text(), QString("ゲーム終了です。\nあなたの総得点は57です。"));

    Apply(*label, "Multiline", true);
    EXPECT_TRUE(shown->wordWrap());
}

TEST_F(ControlsTest, APushButtonRaisesActionWhenClickedAndWhenPushed)
{
    auto button = Make<PushButton>("StartButton");
    Apply(*button, "Caption", std::string("開始"));
    std::vector<Ref<PushButton>> senders;
    button->Action.Bind([&](Ref<PushButton> sender) { senders.push_back(sender); });

    auto* shown = static_cast<QPushButton*>(button->NativeWidget());
    button->SetWidth(69);
    button->SetHeight(22);
    QTest::mouseClick(shown, Qt::LeftButton);
    button->Push();

    EXPECT_EQ(shown->text(), QString("開始"));
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], button);
}

TEST_F(ControlsTest, TextFieldAndTextAreaKeepTheirText)
{
    auto field = Make<TextField>("ScoreFiled");
    auto area = Make<TextArea>("OdaiField");
    field->SetText("0");
    area->SetText("あきのたの");
    EXPECT_EQ(field->Text(), "0");
    EXPECT_EQ(area->Text(), "あきのたの");

    Apply(*area, "ScrollbarVertical", false);
    EXPECT_FALSE(area->ScrollBarVertical());
}

// The layout writes some keys in another letter case than the properties.
struct KeyCase {
    const ClassRecord& (*record)();
    const char* key;
    bool hasEffect;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.record().name << "." << keyCase.key;
}

class PropertyKeysTest : public testing::TestWithParam<KeyCase> { };

TEST_P(PropertyKeysTest, EachClassHoldsItsLayoutKeys)
{
    auto* property = GetParam().record().FindProperty(GetParam().key);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(static_cast<bool>(property->setter), GetParam().hasEffect);
}

INSTANTIATE_TEST_SUITE_P(Keys, PropertyKeysTest,
    testing::Values(KeyCase { &Label::StaticClassInfo, "Multiline", true },
        KeyCase { &Label::StaticClassInfo, "MultiLine", true },
        KeyCase { &TextArea::StaticClassInfo, "ScrollbarVertical", true },
        KeyCase { &Listbox::StaticClassInfo, "ScrollBarVertical", true },
        KeyCase { &TextArea::StaticClassInfo, "ScrollbarHorizontal", false },
        KeyCase { &Listbox::StaticClassInfo, "_ScrollWidth", false },
        KeyCase { &Canvas::StaticClassInfo, "InitialParent", true },
        KeyCase { &Canvas::StaticClassInfo, "Index", true },
        KeyCase { &Canvas::StaticClassInfo, "LockTop", false },
        KeyCase { &Canvas::StaticClassInfo, "Transparent", false },
        KeyCase { &TextField::StaticClassInfo, "BackColor", true },
        KeyCase { &TextField::StaticClassInfo, "TextSize", true },
        KeyCase { &TextField::StaticClassInfo, "TextUnit", false },
        KeyCase { &PushButton::StaticClassInfo, "Default", true },
        KeyCase { &PushButton::StaticClassInfo, "ButtonStyle", false },
        KeyCase { &Timer::StaticClassInfo, "Period", true },
        KeyCase { &Separator::StaticClassInfo, "TabIndex", true }),
    [](const auto& info) { return info.param.record().name + "_" + info.param.key; });

class MinchoFontTest : public ControlsTest, public testing::WithParamInterface<const char*> { };

TEST_P(MinchoFontTest, MinchoFamiliesFallBackToTheInstalledMincho)
{
    if (!QFontDatabase::families().contains("IPAMincho"))
        GTEST_SKIP() << "fonts-ipafont-mincho is not installed";
    auto label = Make<Label>("StaticText1");
    Apply(*label, "TextFont", std::string(GetParam()));
    Apply(*label, "TextSize", 12.0f);
    Apply(*label, "Bold", true);

    QFontInfo shown(label->NativeWidget()->font());
    EXPECT_EQ(shown.family(), QString("IPAMincho"));
    EXPECT_EQ(shown.pixelSize(), 12);
    EXPECT_EQ(label->TextFont(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Families, MinchoFontTest, testing::Values("MS 明朝", "MS明朝", "平成明朝", "魚石行書"));

TEST_F(ControlsTest, TheSystemFontIsTheApplicationFont)
{
    auto field = Make<TextField>("TimeField");
    Apply(*field, "TextFont", std::string("System"));
    EXPECT_EQ(field->NativeWidget()->font().family(), QApplication::font().family());
}

TEST_F(ControlsTest, ASeparatorIsALineAcrossTheWindow)
{
    auto separator = Make<Separator>("Separator1");
    Apply(*separator, "Width", int64_t(630));
    Apply(*separator, "Height", int64_t(4));
    Apply(*separator, "Top", int64_t(436));
    EXPECT_EQ(separator->NativeWidget()->geometry(), QRect(0, 436, 630, 4));
}

TEST_F(ControlsTest, ControlsRaiseOffTheMainThread)
{
    auto label = Make<Label>("StaticText1");
    bool raised = false;
    std::thread worker([&] {
        try {
            label->SetText("elsewhere");
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
}

}
