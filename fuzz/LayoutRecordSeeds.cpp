#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/MessageWindowRecords.h"
#include "window/KarutaWindowRecords.h"

// Writes every layout record the program holds into the folder given, one
// file each, as seeds for the fuzzer.
namespace {

bool WriteSeed(const std::string& folder, const std::string& name, std::string_view record)
{
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(record.data(), std::streamsize(record.size()));
    return bool(out);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    bool written = WriteSeed(folder, "record-KarutaWindow", KarutaWindowRecords::Window())
        && WriteSeed(folder, "record-MessageWindow", MessageWindowRecords::Window())
        && WriteSeed(folder, "record-Message", MessageWindowRecords::Message())
        && WriteSeed(folder, "record-OKButton", MessageWindowRecords::OKButton());
    for (int number = 1; written && number <= KarutaWindowRecords::kControlCount; ++number) {
        auto& control = KarutaWindowRecords::Control(number);
        written = WriteSeed(folder, "record-control" + std::to_string(number), control.bytes);
    }
    if (!written) {
        std::fprintf(stderr, "cannot write the seeds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
