// Bad picture files, at a card and at the slots' cloth: the game plays on,
// the slot shows nothing, and a card whose file comes back shows at its next deal.
// Each case needs the picture's slot still empty, so it runs in a process of its own.
#include "GameFixture.h"
#include "ProcessOfItsOwn.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <unistd.h>

#include "graphics/Picture.h"
#include "graphics/TestSeams.h"
#include "ui/QtWindow.h"

#include <QWidget>

namespace {

struct BadFile {
    const char* kind;
    std::function<void(const QString& path)> make;
};

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const BadFile kBadFiles[] = {
    { "missing", [](const QString& path) { QFile::remove(path); } },
    { "empty", [](const QString& path) { WriteBytes(path, {}); } },
    { "truncated", [](const QString& path) { WriteBytes(path, ReadBytes(path).left(2000)); } },
    { "not a picture", [](const QString& path) { WriteBytes(path, "これは絵ではありません"); } },
    { "folder", [](const QString& path) {
         QFile::remove(path);
         QDir().mkdir(path);
     } },
    // Root reads any file whatever its mode, so a link to nowhere stands for
    // a file that cannot be read.
    { "unreadable", [](const QString& path) {
         QFile::remove(path);
         ASSERT_EQ(symlink("/nonexistent/karuta.bmp", path.toLocal8Bit().constData()), 0);
     } },
};

class PictureFaultTest : public GameFixture, public testing::WithParamInterface<BadFile> {
protected:
    void SetUpWithBadFile(const char* fileName)
    {
        ASSERT_TRUE(folder.isValid());
        for (auto& name : QDir(QString::fromStdString(RuntimeResourcesFolder())).entryList(QDir::Files))
            QFile::copy(QString::fromStdString(RuntimeResourcesFolder()) + "/" + name, folder.filePath(name));
        GetParam().make(folder.filePath(fileName));
        RuntimeSetPictureLoader([this](const std::string& name) {
            asked.push_back(name);
            return LoadPictureFromFolder(folder.path().toStdString(), name);
        });
        GameFixture::SetUp();
    }
    void SetUp() override { }
    void TearDown() override
    {
        GameFixture::TearDown();
        RuntimeSetPictureLoader({});
    }
    void Restore(const char* fileName)
    {
        QDir(folder.filePath(fileName)).removeRecursively();
        QFile::remove(folder.filePath(fileName));
        ASSERT_TRUE(QFile::copy(
            QString::fromStdString(RuntimeResourcesFolder()) + "/" + fileName, folder.filePath(fileName)));
    }
    bool Asked(const std::string& name) const { return std::find(asked.begin(), asked.end(), name) != asked.end(); }

    QTemporaryDir folder;
    std::vector<std::string> asked;
};

}

TEST_P(PictureFaultTest, BadCardLeavesItsSlotEmptyUntilTheFileComesBack)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    SetUpWithBadFile("karuta3.bmp");
    PressStart();
    ASSERT_TRUE(Asked("karuta3.bmp"));
    EXPECT_TRUE(window->FudaCanvas(3)->Backdrop().IsNil());
    EXPECT_FALSE(window->FudaCanvas(2)->Backdrop().IsNil());
    clock->Advance(2.0);
    PressCard(RightSlot());
    EXPECT_FALSE(window->GameStarted);

    Restore("karuta3.bmp");
    for (int press = 0; press < 10; ++press)
        PressStart();
    EXPECT_EQ(window->Kaisu, 1);
    EXPECT_FALSE(window->FudaCanvas(3)->Backdrop().IsNil());
}

TEST_P(PictureFaultTest, BadClothLeavesTheSlotsWithoutAPictureAndTheGamePlays)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    SetUpWithBadFile("Green.bmp");
    // One try for each of the twenty canvases, as nothing is held.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "Green.bmp"), 20);
    for (int64_t slot = 0; slot <= 9; ++slot) {
        EXPECT_TRUE(window->CardCanvas(slot)->Backdrop().IsNil());
        EXPECT_TRUE(window->FudaCanvas(slot)->Backdrop().IsNil());
    }
    EXPECT_FALSE(window->Native().Content()->grab().isNull());
    PlayRightRound(1.5);
    EXPECT_EQ(window->TotalPoint, 18);
    EXPECT_FALSE(window->FudaCanvas(0)->Backdrop().IsNil());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureFaultTest, testing::ValuesIn(kBadFiles),
    [](const testing::TestParamInfo<BadFile>& info) {
        std::string name = info.param.kind;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
