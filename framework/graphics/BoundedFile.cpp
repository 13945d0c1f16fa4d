#include "graphics/BoundedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Up to `limit` bytes, or -1 on a read error.
int64_t ReadUpTo(int fd, char* into, int64_t limit)
{
    int64_t total = 0;
    while (total < limit) {
        ssize_t got = read(fd, into + total, size_t(limit - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

}

QByteArray ReadBoundedRegularFile(const std::string& path, int64_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting; fstat then turns it away before any read.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Files of the kernel's own (/proc) report size 0 whatever they hold.
    if (status.st_size <= 0 || status.st_size > maxBytes)
        return {};
    // One byte over the size fstat gave tells a file that grew meanwhile.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    int64_t got = ReadUpTo(file.Get(), bytes.data(), bytes.size());
    if (got < 0 || got > status.st_size)
        return {};
    bytes.resize(qsizetype(got));
    return bytes;
}
