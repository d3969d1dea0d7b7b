/*
 * Turns twips, point sizes and colour numbers into Qt geometry, fonts and colours. Widget
 * placement goes through Px, which rounds to whole pixels; both font functions share MakeFont and
 * differ only in the unit of the size. A colour is either split into its bytes or looked up by
 * index, first in the application palette, then in a fixed table.
 */
#include "shell/ui/Twips.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <iterator>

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
    // Each number is rounded alone, so edges can shift by a pixel: left 8 and width 8 give 1 and
    // 1, ending at 2, though 16 twips round to 1.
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
    // Qt accepts only pixel sizes above zero, so tiny sizes become 1.
    font.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
} // namespace

QFont WidgetFont(const QString& family, double points, bool bold, bool italic, bool underline)
{
    // 9.75 points are 195 twips, hence 13 pixels.
    return MakeFont(family, Px(points * TwipsPerPoint), bold, italic, underline);
}

QFont SceneFont(const QString& family, double points, bool bold, bool italic, bool underline)
{
    // Here 9.75 points stay 195 units, since the scene's own scaling shrinks them.
    return MakeFont(family, static_cast<int>(std::lround(points * TwipsPerPoint)), bold, italic, underline);
}

namespace {

QColor SystemColour(unsigned index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    default:
        break;
    }
    // The classic desktop scheme for the colours the palette has no role for.
    static constexpr unsigned classic[] = {
        0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
        0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080,
        0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF,
    };
    // An index past the table's end, 25 or more, gives black. Entries keep red in the low byte, so
    // 0xE1FFFF is red 255, green 255, blue 225.
    const unsigned value = index < std::size(classic) ? classic[index] : 0;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

QColor ColorValue(unsigned value)
{
    if (value & 0x80000000u)
        return SystemColour(value & 0xFFu);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace shell::ui
