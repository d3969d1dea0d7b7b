#include "shell/ui/Twips.h"

#include <QColor>
#include <QWidget>
#include <cmath>

namespace shell::ui {

int Px(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double Twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QRect TwipRect(double left, double top, double width, double height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

void PlaceTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(TwipRect(left, top, width, height));
}

namespace {
QFont MakeFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
} // namespace

QFont WidgetFont(const QString& family, double points, bool bold, bool italic, bool underline)
{
    return MakeFont(family, Px(points * TwipsPerPoint), bold, italic, underline);
}

QFont SceneFont(const QString& family, double points, bool bold, bool italic, bool underline)
{
    return MakeFont(family, static_cast<int>(std::lround(points * TwipsPerPoint)), bold, italic, underline);
}

QColor ColorValue(unsigned value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace shell::ui
