#pragma once

// Framework-internal: texts and colours between the framework and Qt widgets.
#include <QPalette>
#include <QString>
#include <QWidget>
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

// Qt resolves every palette set anew through the widget and its children, so
// a colour the widget already holds as its own is not set again.
inline void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    bool held = true;
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        held = held && palette.isBrushSet(group, role) && palette.color(group, role) == color;
    if (held)
        return;
    palette.setColor(role, color);
    widget.setPalette(palette);
}
