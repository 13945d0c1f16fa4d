#pragma once

#include <string>

// Font family, size and face of a control that shows text.
struct TextStyle {
    std::string family;
    double size = 0; // 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
