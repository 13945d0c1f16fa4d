#include "runtime/StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>

void OpenClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one, as those below it are open.
        // Should /dev/null be missing too, there is nothing better to put there.
        open("/dev/null", O_RDWR);
    }
}
