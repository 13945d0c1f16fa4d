#include "GameFixture.h"

#include <gmock/gmock.h>

#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/TestSeams.h"
#include "ui/QtWindow.h"
#include "window/CardCanvas.h"
#include "window/FudaCanvas.h"

using ControlTableTest = GameFixture;

namespace {

// Where a visual control lies, in window coordinates, and whether it shows.
struct Face {
    int64_t left, top, width, height;
    bool visible;
};

struct ExpectedControl {
    const char* name;
    const char* className;
    int64_t index;
    const char* parent;
    std::optional<Face> face;
};

constexpr int64_t kNoIndex = Control::kNoIndex;
constexpr const char* kFrame = "KarutaWindow.CardCanvas";
constexpr const char* kCard = "KarutaWindow.FudaCanvas";

// All 45 controls in creation order.
const ExpectedControl kControls[] = {
    { "CardCanvas", kFrame, 1, "", Face { 132, 67, 90, 170, true } },
    { "FudaCanvas", kCard, 1, "CardCanvas$1", Face { 142, 75, 70, 160, true } },
    { "CardCanvas", kFrame, 0, "", Face { 21, 69, 90, 170, true } },
    { "FudaCanvas", kCard, 0, "CardCanvas$0", Face { 31, 75, 70, 160, true } },
    { "StaticText1", "Label", kNoIndex, "", Face { 108, 11, 30, 21, true } },
    { "StaticText2", "Label", kNoIndex, "", Face { 17, 43, 30, 21, true } },
    { "StaticText3", "Label", kNoIndex, "", Face { 9, 453, 38, 21, true } },
    { "ScoreFiled", "TextField", kNoIndex, "", Face { 55, 454, 60, 20, true } },
    { "StaticText4", "Label", kNoIndex, "", Face { 9, 484, 50, 16, true } },
    { "TotalScoreField", "TextField", kNoIndex, "", Face { 55, 482, 60, 20, true } },
    { "StaticText5", "Label", kNoIndex, "", Face { 156, 454, 38, 21, true } },
    { "TimeField", "TextField", kNoIndex, "", Face { 203, 455, 60, 20, true } },
    { "MyTimer", "KarutaWindow._wrapper_MyTimer", kNoIndex, "", std::nullopt },
    { "Separator1", "Separator", kNoIndex, "", Face { 0, 436, 630, 4, true } },
    { "StartButton", "PushButton", kNoIndex, "", Face { 458, 13, 69, 22, true } },
    { "OdaiField", "TextArea", kNoIndex, "", Face { 145, 4, 280, 41, true } },
    { "ListBox1", "Listbox", kNoIndex, "", Face { 9, 511, 234, 45, false } },
    { "ListBox2", "Listbox", kNoIndex, "", Face { 796, 484, 170, 45, true } },
    { "ListBox3", "Listbox", kNoIndex, "", Face { 9, 561, 234, 45, true } },
    { "ListBox4", "Listbox", kNoIndex, "", Face { 796, 535, 170, 45, true } },
    { "StaticText6", "Label", kNoIndex, "", Face { 275, 453, 38, 21, true } },
    { "KaisuField", "TextField", kNoIndex, "", Face { 325, 454, 60, 20, true } },
    { "StaticText7", "Label", kNoIndex, "", Face { 275, 482, 38, 21, true } },
    { "StaticText8", "Label", kNoIndex, "", Face { 141, 486, 58, 16, true } },
    { "HighScoreField", "TextField", kNoIndex, "", Face { 203, 482, 60, 20, true } },
    { "ShogoText", "Label", kNoIndex, "", Face { 316, 483, 91, 20, true } },
    { "Separator2", "Separator", kNoIndex, "", Face { 0, 249, 630, 4, true } },
    { "CardCanvas", kFrame, 2, "", Face { 241, 70, 90, 170, true } },
    { "FudaCanvas", kCard, 2, "CardCanvas$2", Face { 251, 76, 70, 160, true } },
    { "CardCanvas", kFrame, 3, "", Face { 355, 70, 90, 170, true } },
    { "FudaCanvas", kCard, 3, "CardCanvas$3", Face { 365, 76, 70, 160, true } },
    { "CardCanvas", kFrame, 4, "", Face { 462, 70, 90, 170, true } },
    { "FudaCanvas", kCard, 4, "CardCanvas$4", Face { 472, 76, 70, 160, true } },
    { "CardCanvas", kFrame, 5, "", Face { 21, 258, 90, 170, true } },
    { "FudaCanvas", kCard, 5, "CardCanvas$5", Face { 31, 264, 70, 160, true } },
    { "CardCanvas", kFrame, 6, "", Face { 132, 258, 90, 170, true } },
    { "FudaCanvas", kCard, 6, "CardCanvas$6", Face { 142, 264, 70, 160, true } },
    { "CardCanvas", kFrame, 7, "", Face { 241, 258, 90, 170, true } },
    { "FudaCanvas", kCard, 7, "CardCanvas$7", Face { 251, 264, 70, 160, true } },
    { "CardCanvas", kFrame, 8, "", Face { 355, 259, 90, 170, true } },
    { "FudaCanvas", kCard, 8, "CardCanvas$8", Face { 365, 265, 70, 160, true } },
    { "CardCanvas", kFrame, 9, "", Face { 462, 259, 90, 170, true } },
    { "FudaCanvas", kCard, 9, "CardCanvas$9", Face { 472, 265, 70, 160, true } },
    { "MyField", "TextArea", kNoIndex, "", Face { 355, 511, 205, 30, false } },
    { "MyCanvas", "Canvas", kNoIndex, "", Face { 419, 452, 50, 50, true } },
};

Ref<Control> FindByName(const KarutaWindowClass& window, const std::string& name, int64_t index)
{
    return index == kNoIndex ? window._ControlByName(name) : window._ControlByNameIndex(name, index);
}

// The native widget a control should sit in: its frame's, or the window's content.
QWidget* ExpectedNativeParent(const KarutaWindowClass& window, const std::string& parent)
{
    if (parent.empty())
        return window.Native().Content();
    auto dollar = parent.find('$');
    auto frame = Cast<RectControl>(FindByName(window, parent.substr(0, dollar), std::stoll(parent.substr(dollar + 1))));
    return frame ? frame->NativeWidget() : nullptr;
}

void ExpectFace(const KarutaWindowClass& window, const RectControl& control, const Face& face)
{
    EXPECT_EQ((std::vector<int64_t> { control.Left(), control.Top(), control.Width(), control.Height() }),
        (std::vector<int64_t> { face.left, face.top, face.width, face.height }));
    EXPECT_EQ(control.Visible(), face.visible);
    QWidget* content = window.Native().Content();
    QWidget* widget = control.NativeWidget();
    ASSERT_NE(widget, nullptr);
    QPoint origin = widget->mapTo(content, QPoint(0, 0));
    EXPECT_EQ((std::vector<int64_t> { origin.x(), origin.y(), widget->width(), widget->height() }),
        (std::vector<int64_t> { face.left, face.top, face.width, face.height }))
        << "native widget";
    EXPECT_EQ(widget->isVisibleTo(content), face.visible) << "native widget";
}

struct Binding {
    std::string control;
    int64_t index;
    std::string event;
    std::string handler;
    bool operator==(const Binding&) const = default;
};

void PrintTo(const Binding& binding, std::ostream* out)
{
    *out << binding.control << "(" << binding.index << ")." << binding.event << " -> " << binding.handler;
}

template <class Handler>
struct NamedHandler {
    const char* name;
    Handler handler;
};

// clang 14 deduces no aggregate's arguments by itself.
template <class Handler>
NamedHandler(const char*, Handler) -> NamedHandler<Handler>;

// Notes the event as bound to the handler of the list it calls, if it is bound at all.
template <class Signature, class Handler>
void NoteBinding(std::vector<Binding>& bindings, const KarutaWindowClass& window, const Control& control,
    const char* event, const EventSlot<Signature>& slot, std::initializer_list<NamedHandler<Handler>> handlers)
{
    if (!slot.IsBound())
        return;
    std::string handlerName = "a handler of no known name";
    for (auto& [name, handler] : handlers) {
        if (EventSlotIsBoundTo(slot, window, handler))
            handlerName = name;
    }
    bindings.push_back({ control.Name(), control.Index(), event, handlerName });
}

std::vector<Binding> BoundEvents(const KarutaWindowClass& window)
{
    using K = KarutaWindowClass;
    std::vector<Binding> bindings;
    for (auto& control : window.Controls()) {
        if (auto* canvas = dynamic_cast<Canvas*>(control.Get())) {
            NoteBinding(bindings, window, *canvas, "Open", canvas->Open,
                { NamedHandler { "CardCanvas_Open", &K::CardCanvas_Open },
                    NamedHandler { "FudaCanvas_Open", &K::FudaCanvas_Open } });
            NoteBinding(bindings, window, *canvas, "Paint", canvas->Paint,
                { NamedHandler { "CardCanvas_Paint", &K::CardCanvas_Paint },
                    NamedHandler { "FudaCanvas_Paint", &K::FudaCanvas_Paint } });
            NoteBinding(bindings, window, *canvas, "MouseDown", canvas->MouseDown,
                { NamedHandler { "FudaCanvas_MouseDown", &K::FudaCanvas_MouseDown } });
        } else if (auto* field = dynamic_cast<TextField*>(control.Get())) {
            NoteBinding(bindings, window, *field, "Open", field->Open,
                { NamedHandler { "ScoreFiled_Open", &K::ScoreFiled_Open },
                    NamedHandler { "TotalScoreField_Open", &K::TotalScoreField_Open },
                    NamedHandler { "KaisuField_Open", &K::KaisuField_Open },
                    NamedHandler { "HighScoreField_Open", &K::HighScoreField_Open } });
        } else if (auto* timer = dynamic_cast<Timer*>(control.Get())) {
            NoteBinding(bindings, window, *timer, "Action", timer->Action,
                { NamedHandler { "MyTimer_Action", &K::MyTimer_Action } });
        } else if (auto* button = dynamic_cast<PushButton*>(control.Get())) {
            NoteBinding(bindings, window, *button, "Action", button->Action,
                { NamedHandler { "StartButton_Action", &K::StartButton_Action } });
        }
    }
    return bindings;
}

std::vector<Binding> ExpectedBindings()
{
    std::vector<Binding> bindings {
        { "ScoreFiled", kNoIndex, "Open", "ScoreFiled_Open" },
        { "TotalScoreField", kNoIndex, "Open", "TotalScoreField_Open" },
        { "KaisuField", kNoIndex, "Open", "KaisuField_Open" },
        { "HighScoreField", kNoIndex, "Open", "HighScoreField_Open" },
        { "MyTimer", kNoIndex, "Action", "MyTimer_Action" },
        { "StartButton", kNoIndex, "Action", "StartButton_Action" },
    };
    for (int64_t slot = 0; slot <= 9; ++slot) {
        bindings.insert(bindings.end(),
            { { "CardCanvas", slot, "Open", "CardCanvas_Open" }, { "CardCanvas", slot, "Paint", "CardCanvas_Paint" },
                { "FudaCanvas", slot, "MouseDown", "FudaCanvas_MouseDown" },
                { "FudaCanvas", slot, "Open", "FudaCanvas_Open" },
                { "FudaCanvas", slot, "Paint", "FudaCanvas_Paint" } });
    }
    return bindings;
}

}

TEST_F(ControlTableTest, EveryControlAsTheWindowBuildsIt)
{
    auto controls = window->Controls();
    ASSERT_EQ(controls.size(), std::size(kControls));
    for (std::size_t number = 0; number < controls.size(); ++number) {
        const ExpectedControl& expected = kControls[number];
        const auto& control = controls[number];
        SCOPED_TRACE(testing::Message() << "control " << number + 1 << ", " << expected.name);
        EXPECT_EQ(control->Name(), expected.name);
        EXPECT_EQ(control->ClassInfo().name, expected.className);
        EXPECT_EQ(control->Index(), expected.index);
        EXPECT_EQ(FindByName(*window, expected.name, expected.index), control) << "found again by name";
        auto* visual = dynamic_cast<RectControl*>(control.Get());
        ASSERT_EQ(visual == nullptr, !expected.face);
        if (!expected.face)
            continue;
        EXPECT_EQ(visual->InitialParent(), expected.parent);
        EXPECT_EQ(visual->NativeWidget()->parentWidget(), ExpectedNativeParent(*window, expected.parent));
        ExpectFace(*window, *visual, *expected.face);
    }
}

TEST_F(ControlTableTest, FiftySixBindingsByControlEventAndHandler)
{
    EXPECT_THAT(BoundEvents(*window), testing::UnorderedElementsAreArray(ExpectedBindings()));
}

TEST_F(ControlTableTest, AccessorsFollowTheFirstCreationOfTheirControls)
{
    std::vector<std::string> firstCreated;
    for (auto& control : window->Controls()) {
        if (std::ranges::find(firstCreated, control->Name()) == firstCreated.end())
            firstCreated.push_back(control->Name());
    }
    // Window's 36 operations, Layout, CreateControls and its two halves come first.
    auto& table = KarutaWindowClass::StaticClassInfo().classTable;
    ASSERT_GE(table.size(), 40u + firstCreated.size());
    EXPECT_EQ(std::vector<std::string>(table.begin() + 40, table.begin() + 40 + firstCreated.size()), firstCreated);
}

TEST_F(ControlTableTest, ParameterlessConstructorsSetACanvasUpAsMemberZeroOfItsArray)
{
    using K = KarutaWindowClass;
    auto frame = window->__New<CardCanvas>();
    frame->Constructor();
    auto card = window->__New<FudaCanvas>();
    card->Constructor();
    auto controls = window->Controls();
    ASSERT_GE(controls.size(), 2u);
    EXPECT_EQ(controls.end()[-2], Ref<Control>(frame));
    EXPECT_EQ(controls.end()[-1], Ref<Control>(card));
    // Each takes the record of its array's first control, CardCanvas(1) or FudaCanvas(1), then index 0.
    EXPECT_EQ((std::vector<int64_t> { frame->Index(), frame->Left(), card->Index(), card->Left() }),
        (std::vector<int64_t> { 0, 132, 0, 142 }));
    EXPECT_TRUE(EventSlotIsBoundTo(frame->Open, *window, &K::CardCanvas_Open));
    EXPECT_TRUE(EventSlotIsBoundTo(frame->Paint, *window, &K::CardCanvas_Paint));
    EXPECT_FALSE(frame->MouseDown.IsBound());
    EXPECT_TRUE(EventSlotIsBoundTo(card->MouseDown, *window, &K::FudaCanvas_MouseDown));
    EXPECT_TRUE(EventSlotIsBoundTo(card->Open, *window, &K::FudaCanvas_Open));
    EXPECT_TRUE(EventSlotIsBoundTo(card->Paint, *window, &K::FudaCanvas_Paint));
}
