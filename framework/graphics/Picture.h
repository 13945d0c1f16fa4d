#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Object.h"
#include "runtime/Ref.h"

class QImage;

// A bitmap.
class Picture : public Object {
public:
    explicit Picture(const QImage& image);
    ~Picture() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    int64_t Width() const;
    int64_t Height() const;

    // Reads a picture from the application's own resources by bare file
    // name, through the installed picture loader; Nil when it cannot be read.
    static Ref<Picture> _OpenFromApp(const std::string& fileName);

    const QImage& Image() const { return *image_; }

private:
    std::unique_ptr<QImage> image_;
};

// The default loader: the "resources" folder beside the executable. Names with
// a folder part, "..", or an absolute path give Nil, as does a file that is
// missing, empty, truncated, not a BMP, not a regular file, or beyond the
// bounds in PictureLimits.h.
Ref<Picture> LoadPictureFromResources(const std::string& fileName);
