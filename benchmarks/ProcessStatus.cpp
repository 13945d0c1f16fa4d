#include "ProcessStatus.h"

#include <fstream>
#include <string>

long ProcessStatusField(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string field;
    long value = 0;
    while (status >> field) {
        if (field == key && status >> value)
            return value;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
