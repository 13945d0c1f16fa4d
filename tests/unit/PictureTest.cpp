#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "graphics/Picture.h"
#include "graphics/PictureLimits.h"
#include "graphics/TestSeams.h"

namespace {

// Files made in the resources folder beside the test executable, under names
// of this run's own, removed again afterwards.
class ResourceFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(Folder())); }

    void TearDown() override
    {
        for (auto& name : made) {
            QString path = Folder() + "/" + name;
            if (QFileInfo(path).isDir())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }

    static QString Folder() { return QString::fromStdString(RuntimeResourcesFolder()); }

    std::string UniqueName(const std::string& stem)
    {
        std::string name = "test-" + std::to_string(QCoreApplication::applicationPid()) + "-" + stem + ".bmp";
        made.push_back(QString::fromStdString(name));
        return name;
    }

    std::string Write(const std::string& stem, const QByteArray& bytes)
    {
        auto name = UniqueName(stem);
        QFile file(Folder() + "/" + QString::fromStdString(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return name;
    }

    static QByteArray GoodBmp(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    }

    std::vector<QString> made;
};

TEST_F(ResourceFiles, TheResourcesFolderLiesBesideTheExecutable)
{
    EXPECT_EQ(Folder(), QCoreApplication::applicationDirPath() + "/resources");
}

TEST_F(ResourceFiles, AGoodBitmapLoadsWithItsSize)
{
    auto name = Write("good", GoodBmp(140, 320));
    auto picture = LoadPictureFromResources(name);
    ASSERT_FALSE(picture.IsNil());
    EXPECT_EQ(picture->Width(), 140);
    EXPECT_EQ(picture->Height(), 320);
    EXPECT_EQ(QColor(picture->Image().pixel(70, 160)), QColor(Qt::green));
}

TEST_F(ResourceFiles, FilesThatHoldNoWholePictureGiveNil)
{
    QByteArray good = GoodBmp(40, 30);
    std::vector<std::pair<std::string, std::string>> cases = {
        { "missing", UniqueName("missing") },
        { "empty", Write("empty", {}) },
        { "truncated", Write("truncated", good.left(good.size() / 2)) },
        { "headers only", Write("headers", good.left(54)) },
        { "text", Write("text", "not a picture at all\n") },
    };
    auto folder = UniqueName("folder");
    QDir().mkpath(Folder() + "/" + QString::fromStdString(folder));
    cases.push_back({ "folder", folder });

    for (auto& [what, name] : cases)
        EXPECT_TRUE(LoadPictureFromResources(name).IsNil()) << what;
}

TEST(ResourceNames, NamesWithAFolderPartGiveNil)
{
    for (const char* name : { "../x.bmp", "/etc/passwd", "a/b.bmp", "a\\b.bmp", "", ".", ".." })
        EXPECT_TRUE(LoadPictureFromResources(name).IsNil()) << name;
}

TEST(PictureLoader, OpenFromAppAsksTheInstalledLoaderAndTheDefaultComesBack)
{
    std::vector<std::string> asked;
    auto picture = MakeRef<Picture>(QImage(3, 2, QImage::Format_RGB32));
    RuntimeSetPictureLoader([&](const std::string& name) {
        asked.push_back(name);
        return picture;
    });
    EXPECT_EQ(Picture::_OpenFromApp("karuta6.bmp"), picture);
    RuntimeSetPictureLoader({});

    EXPECT_EQ(asked, std::vector<std::string> { "karuta6.bmp" });
    EXPECT_TRUE(Picture::_OpenFromApp("no-such-picture.bmp").IsNil());
}

// Files no picture should come from. Each is refused as a missing file is,
// without reading past the bounds, and leaves nothing behind.

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

QImage Card()
{
    QImage image(140, 320, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

// One bit a pixel: many pixels in few bytes.
QImage Sheet(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    return image;
}

// A run-length coded BMP whose data ends at once: small, and whole as far
// as its headers tell, whatever sides they claim.
QByteArray RunLengthBmpClaiming(int width, int height)
{
    constexpr quint32 kDataOffset = 14 + 40 + 256 * 4;
    constexpr quint32 kRunLength8 = 1;
    const QByteArray endOfBitmap("\x00\x01", 2);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(kDataOffset + endOfBitmap.size()) << quint32(0) << kDataOffset;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(8) << kRunLength8
        << quint32(endOfBitmap.size()) << quint32(2835) << quint32(2835) << quint32(0) << quint32(0);
    return bytes + QByteArray(256 * 4, '\0') + endOfBitmap;
}

// The same picture stored top down: a negative height and the rows in the
// opposite order, as some programs write BMPs.
QByteArray TopDown(const QByteArray& bottomUp)
{
    QDataStream in(bottomUp);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 dataOffset, width, height;
    quint16 planes, bitsPerPixel;
    in.skipRawData(10);
    in >> dataOffset;
    in.skipRawData(4);
    in >> width >> height >> planes >> bitsPerPixel;
    QByteArray negatedHeight;
    QDataStream out(&negatedHeight, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(-height);

    const int rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    QByteArray topDown = bottomUp.left(22) + negatedHeight + bottomUp.mid(26, dataOffset - 26);
    for (int row = height - 1; row >= 0; --row)
        topDown += bottomUp.mid(dataOffset + row * rowBytes, rowBytes);
    return topDown;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void LinkTo(const QString& target, const QString& path)
{
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0)
        << target.toStdString();
}

// A folder of the test's own, which the installed loader reads as the game's
// resources.
class PictureFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        RuntimeSetPictureLoader(
            [this](const std::string& name) { return LoadPictureFromFolder(folder.path().toStdString(), name); });
    }
    void TearDown() override { RuntimeSetPictureLoader({}); }

    QString Path() const { return folder.filePath("karuta7.bmp"); }
    static Ref<Picture> Open() { return Picture::_OpenFromApp("karuta7.bmp"); }

    QTemporaryDir folder;
};

struct HostileFile {
    const char* kind;
    std::function<void(const QString& path)> make;
};

const HostileFile kHostileFiles[] = {
    { "sparse file of 4 GiB that begins as a card", [](const QString& path) {
         WriteFile(path, Encoded(Card(), "BMP"));
         ASSERT_TRUE(QFile(path).resize(qint64(4) << 30));
     } },
    // The kernel's own files report size 0; this one reads on for gigabytes.
    { "link to a file of size 0 that never ends", [](const QString& path) { LinkTo("/proc/self/pagemap", path); } },
    // Opened the usual way, a FIFO with no writer would wait for ever.
    { "FIFO with no writer", [](const QString& path) {
         ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
     } },
    { "link to a device that never ends", [](const QString& path) { LinkTo("/dev/zero", path); } },
    { "PNG", [](const QString& path) { WriteFile(path, Encoded(Card(), "PNG")); } },
    { "JPEG", [](const QString& path) { WriteFile(path, Encoded(Card(), "JPEG")); } },
    { "BMP claiming 60000 x 60000", [](const QString& path) { WriteFile(path, RunLengthBmpClaiming(60000, 60000)); } },
    { "BMP of 2048 x 2048 in few bytes",
        [](const QString& path) { WriteFile(path, Encoded(Sheet(2048, 2048), "BMP")); } },
};

class HostilePictureFile : public PictureFolder, public testing::WithParamInterface<HostileFile> { };

int64_t PeakMemoryKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_P(HostilePictureFile, GivesNilAsAMissingFileDoesAndTheNextCallTriesAgain)
{
    GetParam().make(Path());
    auto peakBefore = PeakMemoryKilobytes();
    EXPECT_TRUE(Open().IsNil());
    EXPECT_TRUE(Open().IsNil());
    // Reading or decoding the worst of these whole takes gigabytes.
    EXPECT_LT(PeakMemoryKilobytes() - peakBefore, 256 * 1024);

    WriteFile(Path(), Encoded(Card(), "BMP"));
    EXPECT_FALSE(Open().IsNil());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostilePictureFile, testing::ValuesIn(kHostileFiles),
    [](const testing::TestParamInfo<HostileFile>& info) {
        std::string name = info.param.kind;
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(uint8_t(c)); }, '_');
        return name;
    });

TEST_F(PictureFolder, PicturesUpToTheBoundsLoadAndOneStepBeyondDoesNot)
{
    QByteArray card = Encoded(Card(), "BMP");
    struct {
        const char* kind;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        { "card padded to the size bound", card.leftJustified(kPictureMaxFileBytes, '\0'), true },
        { "one byte more", card.leftJustified(kPictureMaxFileBytes + 1, '\0'), false },
        { "sides at the bound", Encoded(Sheet(kPictureMaxSide, kPictureMaxSide), "BMP"), true },
        { "one column more", Encoded(Sheet(kPictureMaxSide + 1, kPictureMaxSide), "BMP"), false },
        { "one row more", Encoded(Sheet(kPictureMaxSide, kPictureMaxSide + 1), "BMP"), false },
        { "stored top down, sides at the bound", TopDown(Encoded(Sheet(kPictureMaxSide, kPictureMaxSide), "BMP")),
            true },
        { "stored top down, one row more", TopDown(Encoded(Sheet(kPictureMaxSide, kPictureMaxSide + 1), "BMP")),
            false },
    };
    int qtLimit = QImageReader::allocationLimit();
    for (auto& [kind, bytes, loads] : cases) {
        WriteFile(Path(), bytes);
        EXPECT_EQ(!Open().IsNil(), loads) << kind;
    }
    EXPECT_EQ(QImageReader::allocationLimit(), qtLimit) << "the loader's limit outlives the load";
}

// However its rows are stored and whatever bytes its folder is named by, a
// picture loads the same: red above, blue below.
TEST_F(PictureFolder, PicturesStoredAnyValidWayLoadTheSame)
{
    QImage halves(140, 320, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    QPainter(&halves).fillRect(0, 0, 140, 160, Qt::red);
    QByteArray bottomUp = Encoded(halves, "BMP");
    struct {
        const char* kind;
        std::string folderName;
        QByteArray bytes;
    } cases[] = {
        { "stored bottom up", "cards", bottomUp },
        { "stored top down", "cards", TopDown(bottomUp) },
        { "folder named in Latin-1, not UTF-8", "caf\xe9", bottomUp },
        { "folder named in UTF-8", "caf\xc3\xa9", TopDown(bottomUp) },
        { "folder named with a space and quotes", "o'k \"x\"", bottomUp },
    };
    const std::filesystem::path root(QFile::encodeName(folder.path()).toStdString());
    for (auto& [kind, folderName, bytes] : cases) {
        // Raw bytes throughout: QString cannot hold a name that is not UTF-8.
        auto cardFolder = root / folderName;
        std::filesystem::create_directory(cardFolder);
        std::ofstream(cardFolder / "karuta7.bmp", std::ios::binary).write(bytes.constData(), bytes.size());

        auto picture = LoadPictureFromFolder(cardFolder.string(), "karuta7.bmp");
        std::filesystem::remove_all(cardFolder);
        EXPECT_FALSE(picture.IsNil()) << kind;
        if (picture.IsNil())
            continue;
        EXPECT_EQ(picture->Image().pixel(70, 10), qRgb(255, 0, 0)) << kind;
        EXPECT_EQ(picture->Image().pixel(70, 310), qRgb(0, 0, 255)) << kind;
    }
}

TEST_F(PictureFolder, ALinkToACardLoads)
{
    WriteFile(folder.filePath("card.bmp"), Encoded(Card(), "BMP"));
    LinkTo(folder.filePath("card.bmp"), Path());
    EXPECT_FALSE(Open().IsNil());
}

}
