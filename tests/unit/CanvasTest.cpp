#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "support/TestWindow.h"
#include "ui/Canvas.h"

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

class CanvasTest : public WindowTestBase {
protected:
    static Ref<Canvas> AddCanvas(TestWindow& window, const std::string& name, int64_t index, QRect geometry,
        const std::string& parent = "")
    {
        auto canvas = window.__New<Canvas>();
        canvas->SetIndex(index);
        canvas->Constructor();
        window._AddControl(name, canvas);
        canvas->SetLeft(geometry.x());
        canvas->SetTop(geometry.y());
        canvas->SetWidth(geometry.width());
        canvas->SetHeight(geometry.height());
        canvas->SetInitialParent(parent);
        return canvas;
    }

    static QImage Grab(const Ref<Canvas>& canvas) { return canvas->NativeWidget()->grab().toImage(); }

    // 10 x 10, red on the left half, blue on the right.
    static Ref<Picture> HalvesPicture()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(kRed);
        for (int y = 0; y < 10; ++y)
            for (int x = 5; x < 10; ++x)
                image.setPixel(x, y, kBlue);
        return MakeRef<Picture>(image);
    }
};

TEST_F(CanvasTest, APaintHandlerDrawsTheBackdropStretchedOverTheCanvas)
{
    Ref<Canvas> canvas;
    int64_t areaCount = 0;
    OpenWindow([&](TestWindow& w) {
        canvas = AddCanvas(w, "Card", Control::kNoIndex, { 10, 10, 70, 160 });
        canvas->Paint.Bind([&](Ref<Canvas> me, Ref<Graphics> g, Ref<Array<Rect>> areas) {
            areaCount = areas->Ubound() + 1;
            auto p = me->Backdrop();
            if (p)
                g->DrawPicture(p, 0, 0, me->Width(), me->Height(), 0, 0, p->Width(), p->Height());
        });
        canvas->SetBackdrop(HalvesPicture());
    });

    QImage shown = Grab(canvas);
    EXPECT_EQ(shown.pixel(3, 3), kRed);
    EXPECT_EQ(shown.pixel(20, 80), kRed);
    EXPECT_EQ(shown.pixel(50, 80), kBlue);
    EXPECT_EQ(shown.pixel(66, 156), kBlue);
    EXPECT_GE(areaCount, 1);
}

TEST_F(CanvasTest, SettingTheBackdropRepaintsWithoutBeingAsked)
{
    Ref<Canvas> canvas;
    int paints = 0;
    OpenWindow([&](TestWindow& w) {
        canvas = AddCanvas(w, "Card", Control::kNoIndex, { 0, 0, 20, 20 });
        canvas->Paint.Bind([&](Ref<Canvas>, Ref<Graphics>, Ref<Array<Rect>>) { ++paints; });
    });
    ASSERT_TRUE(WaitUntil([&] { return paints > 0; }));
    int before = paints;

    canvas->SetBackdrop(HalvesPicture());

    EXPECT_TRUE(WaitUntil([&] { return paints > before; }));
}

// Each paint's handler gets a context in the default colour and an array of
// its own: what an earlier handler changed or kept does not reach it, and a
// kept context draws nothing once its paint is over.
TEST_F(CanvasTest, EachPaintHandsOutAFreshContextAndAreas)
{
    Ref<Canvas> canvas;
    bool keep = false;
    std::vector<Color> startColors;
    Ref<Graphics> keptContext;
    Ref<Array<Rect>> keptAreas;
    OpenWindow([&](TestWindow& w) {
        canvas = AddCanvas(w, "Card", Control::kNoIndex, { 0, 0, 20, 20 });
        canvas->Paint.Bind([&](Ref<Canvas>, Ref<Graphics> g, Ref<Array<Rect>> areas) {
            startColors.push_back(g->ForeColor());
            g->SetForeColor(keep ? RGB(0, 0, 255, 0) : RGB(255, 0, 0, 0));
            if (keep) {
                (*areas)(0) = Rect { -1, -1, -1, -1 };
                keptContext = g;
                keptAreas = areas;
            }
        });
    });
    auto paint = [&] {
        startColors.clear();
        canvas->NativeWidget()->repaint();
        ASSERT_EQ(startColors.size(), 1u);
        EXPECT_EQ(startColors[0], Color {});
    };

    paint();
    paint();
    keep = true;
    paint();
    keep = false;
    paint();

    ASSERT_TRUE(keptContext);
    EXPECT_EQ(keptContext->ForeColor(), RGB(0, 0, 255, 0)) << "a later paint took over a kept context";
    EXPECT_EQ(keptContext->Width(), 0) << "a kept context still draws";
    EXPECT_EQ((*keptAreas)(0).width, -1) << "a later paint wrote into kept areas";
}

TEST_F(CanvasTest, DrawingOutsidePaintStaysUntilRefresh)
{
    Ref<Canvas> canvas;
    OpenWindow([&](TestWindow& w) { canvas = AddCanvas(w, "Mark", Control::kNoIndex, { 20, 20, 50, 50 }); });

    canvas->Graphics()->SetForeColor(RGB(255, 0, 0, 0));
    EXPECT_EQ(canvas->Graphics(), canvas->Graphics());
    canvas->Graphics()->DrawOval(0, 0, 50, 50);

    QImage drawn = Grab(canvas);
    for (QPoint onCircle : { QPoint(25, 0), QPoint(0, 25), QPoint(49, 25), QPoint(25, 49) })
        EXPECT_EQ(drawn.pixel(onCircle), kRed) << onCircle.x() << "," << onCircle.y();
    EXPECT_NE(drawn.pixel(2, 2), kRed);
    EXPECT_NE(drawn.pixel(25, 25), kRed);

    canvas->NativeWidget()->repaint();
    EXPECT_EQ(Grab(canvas).pixel(25, 0), kRed) << "a system repaint wiped the drawing";

    canvas->Refresh(true);
    EXPECT_NE(Grab(canvas).pixel(25, 0), kRed);
    EXPECT_EQ(canvas->Graphics()->ForeColor(), RGB(255, 0, 0, 0));
}

TEST_F(CanvasTest, AlphaCountsTransparency)
{
    Ref<Canvas> canvas;
    OpenWindow([&](TestWindow& w) { canvas = AddCanvas(w, "Mark", Control::kNoIndex, { 0, 0, 50, 50 }); });
    auto g = canvas->Graphics();

    g->SetForeColor(RGB(0, 0, 255, 255));
    g->DrawLine(0, 10, 49, 10);
    g->SetForeColor(RGB(0, 0, 255, 0));
    g->DrawLine(0, 20, 49, 20);

    QImage drawn = Grab(canvas);
    EXPECT_NE(drawn.pixel(25, 10), kBlue);
    EXPECT_EQ(drawn.pixel(25, 20), kBlue);
}

// A card inside its frame, both given in window coordinates, as the layout
// places them.
class ChildCanvasTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        window = OpenWindow([&](TestWindow& w) {
            frame = AddCanvas(w, "CardCanvas", 3, { 132, 67, 90, 170 });
            card = AddCanvas(w, "FudaCanvas", 3, { 142, 75, 70, 160 }, "CardCanvas$3");
            card->MouseDown.Bind([&](Ref<Canvas> sender, int64_t x, int64_t y) {
                presses.push_back({ sender, QPoint(int(x), int(y)) });
                return false;
            });
        }, 300, 260);
    }

    // Clicks the window's content at a point of window coordinates, through
    // the platform window, so Qt routes the press to the widget there.
    void ClickWindowAt(QPoint at)
    {
        auto* topLevel = &window->Native();
        QPoint inTopLevel = window->Native().Content()->mapTo(topLevel, at);
        QTest::mouseClick(topLevel->windowHandle(), Qt::LeftButton, {}, inTopLevel);
    }

    struct Press {
        Ref<Canvas> sender;
        QPoint at;
    };
    Ref<TestWindow> window;
    Ref<Canvas> frame;
    Ref<Canvas> card;
    std::vector<Press> presses;
};

TEST_F(ChildCanvasTest, TheCardLiesInsideItsFrameAtItsWindowCoordinates)
{
    EXPECT_EQ(card->NativeWidget()->parentWidget(), frame->NativeWidget());
    EXPECT_EQ(card->NativeWidget()->geometry(), QRect(10, 8, 70, 160));
    EXPECT_EQ(card->Left(), 142);
}

TEST_F(ChildCanvasTest, AClickOnTheCardReachesItsHandlerWithTheCardAsSender)
{
    ClickWindowAt({ 150, 80 });

    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].sender, card);
    EXPECT_EQ(presses[0].sender->Index(), 3);
    EXPECT_EQ(presses[0].at, QPoint(8, 5));
}

TEST_F(ChildCanvasTest, AClickOnTheFrameOutsideTheCardReachesNoHandler)
{
    ClickWindowAt({ 135, 70 });
    ClickWindowAt({ 218, 233 });
    EXPECT_TRUE(presses.empty());
}

}
