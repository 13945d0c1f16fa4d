#pragma once

// Framework-internal: the Qt font for a control's text style.
#include <QFont>
#include <string>

struct TextStyle {
    std::string family;
    double size = 0; // 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

QFont ControlFont(const TextStyle& style);
