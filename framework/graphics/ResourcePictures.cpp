// The default picture loader: bare file names in the "resources" folder that
// lies beside the executable.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <filesystem>

#include "graphics/BmpFile.h"
#include "graphics/Picture.h"

namespace {

bool IsBareFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos
        && name.find('\0') == std::string::npos && !QDir::isAbsolutePath(QString::fromStdString(name));
}

// The folder of the real executable, links resolved: a link to the program
// (an installed bin/karuta) still finds the pictures beside the program
// itself, whatever the working folder. Worked out once; the program does not
// move while it runs.
std::string ExecutableFolder()
{
    static const std::string folder = [] {
        std::error_code error;
        auto executable = std::filesystem::canonical("/proc/self/exe", error);
        if (!error)
            return executable.parent_path().string();
        // The executable was replaced or removed while running.
        return QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString() : std::string();
    }();
    return folder;
}

// The whole file in one read: the checks and the decoder then work on the
// bytes in memory, with no further opening, seeking or reading.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}

std::string RuntimeResourcesFolder()
{
    return ExecutableFolder() + "/resources";
}

Ref<Picture> LoadPictureFromResources(const std::string& fileName)
{
    return LoadPictureFromFolder(RuntimeResourcesFolder(), fileName);
}

Ref<Picture> LoadPictureFromFolder(const std::string& folder, const std::string& fileName)
{
    if (!IsBareFileName(fileName))
        return Nil;
    QString path = QString::fromStdString(folder + "/" + fileName);
    if (!QFileInfo(path).isFile())
        return Nil;
    QByteArray bytes = FileBytes(path);
    if (bytes.isEmpty() || !BmpHoldsWhatItDeclares(bytes.left(kBmpHeadSize), bytes.size()))
        return Nil;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return Nil;
    return MakeRef<Picture>(image);
}
