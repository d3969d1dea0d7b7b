#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// The games lay out their windows in twips: 15 to the pixel, 20 to the point.
namespace shell::ui {

inline constexpr double TwipsPerPixel = 15.0;
inline constexpr double TwipsPerPoint = 20.0;

int Px(double twips);
double Twips(int pixels);
QRect TwipRect(double left, double top, double width, double height);
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);

// A widget font of the given point size, sized in pixels so that it keeps its twips on any screen.
QFont WidgetFont(const QString& family, double points, bool bold = false, bool italic = false,
                 bool underline = false);
// The same font for text on a board scene whose coordinates are twips.
QFont SceneFont(const QString& family, double points, bool bold = false, bool italic = false,
                bool underline = false);

// A colour value as the games write it: red in the low byte (0x0000FF is red). A value with its
// top bit set names a system colour by its index in the low byte (0x8000000F the button face,
// 0x8000000E the highlighted text): the application palette's colour where it has one, the
// classic desktop colour otherwise.
QColor ColorValue(unsigned value);

} // namespace shell::ui
