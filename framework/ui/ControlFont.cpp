#include "ui/ControlFont.h"

#include <QApplication>
#include <QStringList>
#include <array>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The layouts name Mincho faces that Linux desktops do not ship; the IPA
// Mincho face stands in for all of them.
constexpr std::array<std::string_view, 4> kMinchoFamilies { "MS 明朝", "MS明朝", "平成明朝", "魚石行書" };

bool IsMinchoFamily(const std::string& family)
{
    for (auto mincho : kMinchoFamilies) {
        if (family == mincho)
            return true;
    }
    return false;
}

QFont BaseFont(const std::string& family)
{
    if (family.empty() || family == "System")
        return QApplication::font();
    QFont font;
    if (IsMinchoFamily(family))
        font.setFamilies({ "IPAMincho", "IPA明朝", QString::fromStdString(family) });
    else
        font.setFamily(QString::fromStdString(family));
    return font;
}

}

QFont ControlFont(const TextStyle& style)
{
    QFont font = BaseFont(style.family);
    // Layout sizes are points of a 72 dpi screen: one pixel each.
    if (style.size > 0)
        font.setPixelSize(std::max(1, int(std::lround(style.size))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}
