#include "graphics/Picture.h"

#include <QImage>

#include "graphics/TestSeams.h"
#include "runtime/ClassRecord.h"

namespace {

PictureLoader& InstalledLoader()
{
    static PictureLoader loader;
    return loader;
}

}

Picture::Picture(const QImage& image)
    : image_(std::make_unique<QImage>(image))
{
}

Picture::~Picture() = default;

int64_t Picture::Width() const
{
    return image_->width();
}

int64_t Picture::Height() const
{
    return image_->height();
}

Ref<Picture> Picture::_OpenFromApp(const std::string& fileName)
{
    auto& loader = InstalledLoader();
    return loader ? loader(fileName) : LoadPictureFromResources(fileName);
}

void RuntimeSetPictureLoader(PictureLoader loader)
{
    InstalledLoader() = std::move(loader);
}

const ClassRecord& Picture::StaticClassInfo()
{
    return RuntimeClassRecord("Picture", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        return record;
    });
}
