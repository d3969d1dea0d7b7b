/*
 * Holds the window measurements and captions of the two variants as two fixed tables, built once
 * and handed out by reference.
 */
#include "numberline/ui/WindowLook.h"

namespace numberline::ui {

namespace {

WindowLook Sorvane()
{
    // The plain numbers in WindowLook have no default values, so each one has to be assigned here.
    WindowLook look;
    look.caption = QStringLiteral("Orlixa. QV-Sorvane. Version 2.3");
    look.clientWidth = 6105;
    look.clientHeight = 6690;
    // Neighbouring columns overlap by 15 twips: the first ends at 600 + 645 = 1245 and the second
    // starts at 1230.
    look.columns = {TwipBox{600, 0, 645, 0},  TwipBox{1230, 0, 675, 0}, TwipBox{1890, 0, 675, 0},
                    TwipBox{2550, 0, 675, 0}, TwipBox{3210, 0, 675, 0}, TwipBox{3870, 0, 675, 0}};
    look.clockLeft = 4560;
    look.clockDesignCaption = QStringLiteral(" 0:00:00");
    look.gameOver = {990, 3240, 4695, 2445};
    look.clockInterval = 500;
    return look;
}

WindowLook FreeSorvane()
{
    WindowLook look;
    look.caption = QStringLiteral("Orlixa. QV-Free_Sorvane. V 2.2.");
    look.clientWidth = 6090;
    look.clientHeight = 6960;
    // Four coloured columns; the fifth label, which free cells do not use, lies past the strip's end.
    look.columns = {TwipBox{630, 0, 765, 0},  TwipBox{1410, 0, 765, 0}, TwipBox{2190, 0, 765, 0},
                    TwipBox{2970, 0, 765, 0}, TwipBox{3750, 0, 795, 0}, TwipBox{4545, 0, 675, 0}};
    look.clockLeft = 4590;
    look.clockDesignCaption = QStringLiteral("00:00:00");
    look.gameOver = {900, 3210, 4695, 2445};
    look.clockInterval = 1000;
    return look;
}

} // namespace

// Both looks are built on the first call and live until the program ends, so callers may keep the
// reference.
const WindowLook& LookOf(Variant variant)
{
    static const WindowLook sorvane = Sorvane();
    static const WindowLook freesorvane = FreeSorvane();
    return variant == Variant::Sorvane ? sorvane : freesorvane;
}

} // namespace numberline::ui
