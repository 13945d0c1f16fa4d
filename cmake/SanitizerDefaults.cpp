// Linked into every program of a sanitizer build: the options its checks run
// with, whoever starts it. A setting in ASAN_OPTIONS, UBSAN_OPTIONS or
// LSAN_OPTIONS still wins over these.
extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Qt and fontconfig keep caches alive until exit on purpose.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libdbus\n";
}
}
