#include "BareWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "window/PoemDeck.h"

namespace {

constexpr QPoint kFrameAt[10] = { { 21, 69 }, { 132, 67 }, { 241, 70 }, { 355, 70 }, { 462, 70 }, { 21, 258 },
    { 132, 258 }, { 241, 258 }, { 355, 259 }, { 462, 259 } };
constexpr QPoint kCardAt[10] = { { 31, 75 }, { 142, 75 }, { 251, 76 }, { 365, 76 }, { 472, 76 }, { 31, 264 },
    { 142, 264 }, { 251, 264 }, { 365, 265 }, { 472, 265 } };

QFont Mincho(bool bold)
{
    QFont font;
    font.setFamilies({ "IPAMincho", "IPA明朝" });
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

QFont SystemFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    return font;
}

QStringList ListRows(int listBox)
{
    static const std::array<QStringList, 4> rows = [] {
        std::array<QStringList, 4> all;
        for (int box = 1; box <= 4; ++box)
            all[box - 1] = QString::fromStdString(PoemDeck::ListBoxRows(box)).split('\r');
        return all;
    }();
    return rows[listBox - 1];
}

template <class Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height, const QFont& font)
{
    widget->setGeometry(left, top, width, height);
    widget->setFont(font);
    return widget;
}

QLabel* AddLabel(QWidget* content, const char* text, QRect place, bool bold)
{
    return Place(new QLabel(QString::fromUtf8(text), content), place.x(), place.y(), place.width(), place.height(),
        Mincho(bold));
}

QLineEdit* AddField(QWidget* content, QRect place, const QString& text)
{
    auto* field = Place(new QLineEdit(content), place.x(), place.y(), place.width(), place.height(), SystemFont());
    ShowInField(field, text);
    return field;
}

QListWidget* AddList(QWidget* content, int listBox, QRect place, bool visible)
{
    auto* list = Place(new QListWidget(content), place.x(), place.y(), place.width(), place.height(), SystemFont());
    list->addItems(ListRows(listBox));
    list->setVisible(visible);
    return list;
}

QFrame* AddSeparator(QWidget* content, int top)
{
    auto* line = new QFrame(content);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, top, 630, 4);
    return line;
}

}

void ShowInField(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(0);
}

QString ResourcePath(const QString& fileName)
{
    static const QString folder = QCoreApplication::applicationDirPath() + "/resources/";
    return folder + fileName;
}

QString CardFileName(int poem)
{
    return QString("karuta%1.bmp").arg(poem);
}

QRect FrameRect(int slot)
{
    return { kFrameAt[slot], QSize(90, 170) };
}

QRect CardRect(int slot)
{
    return { kCardAt[slot], QSize(70, 160) };
}

PictureWidget::PictureWidget(QWidget* parent, QRect place, const QImage& picture)
    : QWidget(parent)
    , picture_(picture)
{
    setGeometry(place);
}

void PictureWidget::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

BareWindow::BareWindow(const QImage& cloth)
{
    setWindowTitle(QString::fromUtf8("Tesselune（てせるーね）"));
    AddShortcuts();
    auto* content = new QWidget(this);
    setCentralWidget(content);
    content->setFixedSize(570, 510);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(255, 128, 0));
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    AddControls(content, cloth);
}

// As the game's window: no menu bar shown, the menus' shortcuts answer in it.
void BareWindow::AddShortcuts()
{
    auto add = [this](const char* text, const char* shortcut) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setShortcut(QKeySequence(shortcut));
        addAction(action);
        return action;
    };
    connect(add("終了(&X)", "Ctrl+Q"), &QAction::triggered, qApp, &QApplication::quit);
    add("取り消し", "Ctrl+Z");
    add("カット", "Ctrl+X");
    add("コピー", "Ctrl+C");
    add("貼り付け", "Ctrl+V");
}

// In the order the game creates its controls.
void BareWindow::AddControls(QWidget* content, const QImage& cloth)
{
    auto addSlot = [&](int slot) {
        frames[slot] = new PictureWidget(content, FrameRect(slot), cloth);
        cards[slot] = new PictureWidget(frames[slot], CardRect(slot).translated(-kFrameAt[slot]), cloth);
    };
    addSlot(1);
    addSlot(0);
    AddLabel(content, "お題", { 108, 11, 30, 21 }, false);
    AddLabel(content, "お札", { 17, 43, 30, 21 }, false);
    AddLabel(content, "得点:", { 9, 453, 38, 21 }, true);
    score = AddField(content, { 55, 454, 60, 20 }, "0");
    AddLabel(content, "総得点:", { 9, 484, 50, 16 }, true);
    total = AddField(content, { 55, 482, 60, 20 }, "0");
    AddLabel(content, "時間：", { 156, 454, 38, 21 }, true);
    time = AddField(content, { 203, 455, 60, 20 }, "");
    // As the game's timer between rounds: the same three texts set again.
    secondTimer = new QTimer(this);
    connect(secondTimer, &QTimer::timeout, this, [this] {
        ShowInField(time, time->text());
        ShowInField(score, score->text());
        ShowInField(total, total->text());
    });
    secondTimer->start(1000);
    AddSeparator(content, 436);
    auto* start = Place(new QPushButton(QString::fromUtf8("開始"), content), 458, 13, 69, 22, Mincho(false));
    start->setDefault(true);
    prompt = Place(new QPlainTextEdit(content), 145, 4, 280, 41, Mincho(false));
    prompt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prompt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddList(content, 1, { 9, 511, 234, 45 }, false);
    AddList(content, 2, { 796, 484, 170, 45 }, true);
    AddList(content, 3, { 9, 561, 234, 45 }, true);
    AddList(content, 4, { 796, 535, 170, 45 }, true);
    AddLabel(content, "回数：", { 275, 453, 38, 21 }, true);
    round = AddField(content, { 325, 454, 60, 20 }, "0");
    AddLabel(content, "称号：", { 275, 482, 38, 21 }, true);
    AddLabel(content, "最高得点:", { 141, 486, 58, 16 }, true);
    AddField(content, { 203, 482, 60, 20 }, "0");
    AddLabel(content, "なし", { 316, 483, 91, 20 }, false);
    AddSeparator(content, 249);
    for (int slot = 2; slot <= 9; ++slot)
        addSlot(slot);
    auto* notes = Place(new QPlainTextEdit(content), 355, 511, 205, 30, SystemFont());
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes->setVisible(false);
    mark = new PictureWidget(content, { 419, 452, 50, 50 }, QImage());
}
