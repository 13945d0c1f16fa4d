// The default picture loader: bare file names in the "resources" folder that
// lies beside the executable.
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

std::string ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

bool IsCompleteFile(const QString& path, int64_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return BmpHoldsWhatItDeclares(file.read(kBmpHeadSize), size);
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
    QFileInfo info(path);
    if (!info.isFile() || info.size() == 0 || !IsCompleteFile(path, info.size()))
        return Nil;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return Nil;
    return MakeRef<Picture>(image);
}
