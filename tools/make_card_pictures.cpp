// Draws the card pictures and the slot backdrop into the folder given on the
// command line: "karuta0.bmp" to "karuta99.bmp" and "Green.bmp".

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdint>

#include "window/PoemDeck.h"

namespace {

constexpr int kCardWidth = 140;
constexpr int kCardHeight = 320;
constexpr int kBackdropWidth = 90;
constexpr int kBackdropHeight = 170;

constexpr int kCardCharacters = 14;
constexpr int kCharactersPerColumn = 7;
constexpr int kCellHeight = 37;
constexpr int kGlyphPixelSize = 33;
constexpr int kRightColumnCentre = 96;
constexpr int kLeftColumnCentre = 45;
constexpr int kRightColumnTop = 26;
// The left column starts lower, as a hand-written card staggers its lines.
constexpr int kLeftColumnDrop = 18;

const QColor kPaper(244, 236, 214);
const QColor kInk(24, 20, 16);
const QColor kBorder(38, 74, 46);

// A fixed hash, so that every build draws the same grain.
int Grain(int x, int y, int range)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<int>(h % static_cast<std::uint32_t>(2 * range + 1)) - range;
}

QColor Shifted(const QColor& color, int amount)
{
    return QColor(qBound(0, color.red() + amount, 255), qBound(0, color.green() + amount, 255),
                  qBound(0, color.blue() + amount, 255));
}

void FillWithGrain(QImage& image, const QColor& base, int range)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, Shifted(base, Grain(x, y, range)));
    }
}

QFont FindMinchoFont()
{
    QFont font;
    font.setFamilies({"IPAMincho", "IPA明朝", "IPAPMincho", "IPA P明朝"});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kGlyphPixelSize);
    if (!QFontInfo(font).family().contains("Mincho", Qt::CaseInsensitive)
        && !QFontInfo(font).family().contains("明朝"))
        std::fprintf(stderr, "make_card_pictures: no Mincho face found, using %s\n",
                     qPrintable(QFontInfo(font).family()));
    return font;
}

const QFont& MinchoFont()
{
    static const QFont font = FindMinchoFont();
    return font;
}

void DrawFrame(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBorder, 4));
    painter.drawRect(QRectF(2, 2, kCardWidth - 4, kCardHeight - 4));
    painter.setPen(QPen(kBorder, 1));
    painter.drawRect(QRectF(8.5, 8.5, kCardWidth - 17, kCardHeight - 17));
}

QRectF CellOf(int place)
{
    const bool rightColumn = place < kCharactersPerColumn;
    const int row = place % kCharactersPerColumn;
    const int centre = rightColumn ? kRightColumnCentre : kLeftColumnCentre;
    const int top = kRightColumnTop + (rightColumn ? 0 : kLeftColumnDrop) + row * kCellHeight;
    return QRectF(centre - kCellHeight / 2.0, top, kCellHeight, kCellHeight);
}

// The card shows the close of its poem, read top to bottom, right column first.
void DrawVerse(QPainter& painter, const QString& verse)
{
    painter.setFont(MinchoFont());
    painter.setPen(kInk);
    for (int place = 0; place < verse.size(); ++place)
        painter.drawText(CellOf(place), Qt::AlignCenter, verse.mid(place, 1));
}

QImage Card(int poem)
{
    QImage card(kCardWidth, kCardHeight, QImage::Format_RGB32);
    FillWithGrain(card, kPaper, 4);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawFrame(painter);
    const std::string_view prompt = PoemDeck::Prompt(poem);
    const QString text = QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size()));
    DrawVerse(painter, text.right(kCardCharacters));
    return card;
}

// Felt-like cloth: a twill of lighter and darker threads under a fine grain.
QImage Backdrop()
{
    const QColor cloth(34, 104, 56);
    QImage image(kBackdropWidth, kBackdropHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int twill = ((x + y) % 4 < 2) ? 6 : -6;
            const int thread = (x % 2 == 0) == (y % 2 == 0) ? 3 : -3;
            image.setPixelColor(x, y, Shifted(cloth, twill + thread + Grain(x, y, 3)));
        }
    }
    return image;
}

bool Save(const QImage& image, const QDir& folder, const QString& name)
{
    if (image.save(folder.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "make_card_pictures: cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_card_pictures <folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "make_card_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool saved = Save(Backdrop(), folder, "Green.bmp");
    for (int poem = 0; poem < PoemDeck::kPoemCount; ++poem)
        saved = Save(Card(poem), folder, QString("karuta%1.bmp").arg(poem)) && saved;
    return saved ? 0 : 1;
}
