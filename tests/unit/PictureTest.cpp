#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "graphics/Picture.h"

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

}
