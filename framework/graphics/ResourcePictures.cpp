// The default picture loader: bare file names in the "resources" folder that
// lies beside the executable.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "graphics/BmpFile.h"
#include "graphics/BoundedFile.h"
#include "graphics/Picture.h"
#include "graphics/PictureLimits.h"
#include "graphics/TestSeams.h"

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

// Qt reports the height a BMP declares as it stands: negative for one stored
// top down, which is as valid as one stored bottom up.
bool WithinPictureBounds(QSize size)
{
    int64_t height = std::llabs(int64_t(size.height()));
    return size.width() > 0 && height > 0 && size.width() <= kPictureMaxSide && height <= kPictureMaxSide;
}

// Qt's allocation limit is process-wide: ours holds only while a picture of
// the resources is decoded, as a second guard behind the size check.
class PictureAllocationLimit {
public:
    PictureAllocationLimit()
        : previous_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMegabytes);
    }
    ~PictureAllocationLimit() { QImageReader::setAllocationLimit(previous_); }
    PictureAllocationLimit(const PictureAllocationLimit&) = delete;
    PictureAllocationLimit& operator=(const PictureAllocationLimit&) = delete;

private:
    int previous_;
};

// A program copied without its resources folder plays on with blank cards:
// the first picture not found says where it was looked for, once.
void ReportMissingPicture(const std::string& folder, const std::string& fileName)
{
    static std::once_flag reported;
    std::call_once(reported, [&] {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error))
            std::fprintf(stderr, "%s: the pictures are missing: \"%s\" holds no %s\n", program_invocation_short_name,
                folder.c_str(), fileName.c_str());
        else
            std::fprintf(stderr, "%s: the pictures are missing: there is no folder \"%s\"\n",
                program_invocation_short_name, folder.c_str());
        std::fflush(stderr);
    });
}

}

std::string RuntimeResourcesFolder()
{
    return ExecutableFolder() + "/resources";
}

Ref<Picture> LoadPictureFromResources(const std::string& fileName)
{
    auto folder = RuntimeResourcesFolder();
    auto picture = LoadPictureFromFolder(folder, fileName);
    std::error_code error;
    if (picture.IsNil() && IsBareFileName(fileName)
        && !std::filesystem::exists(std::filesystem::path(folder) / fileName, error) && !error)
        ReportMissingPicture(folder, fileName);
    return picture;
}

Ref<Picture> LoadPictureFromFolder(const std::string& folder, const std::string& fileName)
{
    if (!IsBareFileName(fileName))
        return Nil;
    // The whole file in one read: the checks and the decoder then work on the
    // bytes in memory, with no further opening, seeking or reading.
    // The folder's bytes go to the system as they came from it: a name that
    // is not UTF-8 would not survive a round trip through QString.
    QByteArray bytes = ReadBoundedRegularFile(folder + "/" + fileName, kPictureMaxFileBytes);
    if (!HasBmpSignature(bytes))
        return Nil;
    QBuffer buffer(&bytes);
    // Only Qt's BMP reader, named: no other decoder sees the bytes.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The sides first: the byte count a BMP declares is only worked out for sane ones.
    if (!WithinPictureBounds(reader.size()) || !BmpHoldsWhatItDeclares(bytes))
        return Nil;
    PictureAllocationLimit limit;
    QImage image = reader.read();
    if (image.isNull())
        return Nil;
    return MakeRef<Picture>(image);
}
