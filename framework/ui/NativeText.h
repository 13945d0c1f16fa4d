#pragma once

// Framework-internal: texts and colours between the framework and Qt widgets.
#include <QPalette>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

// The framework ends lines with CR; Qt's widgets break lines at LF.
inline QString LinesForDisplay(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    return lines;
}

inline std::string LinesFromDisplay(const QString& lines)
{
    QString text = lines;
    text.replace('\n', '\r');
    return text.toStdString();
}

struct PaletteColor {
    QPalette::ColorRole role;
    QColor color;
};

// Qt resolves every palette set anew through the widget and its children, so
// colours the widget already holds as its own are not set again, and several
// are set in one go.
inline void SetPaletteColors(QWidget& widget, std::initializer_list<PaletteColor> colors)
{
    QPalette palette = widget.palette();
    bool held = true;
    for (auto& [role, color] : colors) {
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            held = held && palette.isBrushSet(group, role) && palette.color(group, role) == color;
    }
    if (held)
        return;
    for (auto& [role, color] : colors)
        palette.setColor(role, color);
    widget.setPalette(palette);
}

inline void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    SetPaletteColors(widget, { { role, color } });
}
