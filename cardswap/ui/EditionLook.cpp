/*
 * Builds one look record for each edition and hands it out by reference. Pellow's record is
 * written out in full, and the other two start as a copy of it and change only what differs, so a
 * new value in Pellow reaches them unless they override it. LookOf returns static objects, so a
 * caller may keep the reference.
 */
#include "cardswap/ui/EditionLook.h"

namespace cardswap::ui {

namespace {

// The values go in by position and must follow the field order of EditionLook; the fields after
// zoom keep their defaults. Red is the low byte, so 0x808000 has no red and equal green and blue.
const EditionLook Pellow{shell::Program::Pellow,
                         QStringLiteral("MDI_Pellow"),
                         QStringLiteral(" Tavrin-Solitaire. Version 1.3"),
                         QStringLiteral("frmPellow_Play"),
                         0x808000,
                         0x008000,
                         0x008000,
                         50,
                         {30, 0, 10005, 6435},
                         {2280, 780, 4845, 3075},
                         {1410, 150, 1785, 315},
                         {6600, 210, 1275, 1605}};

EditionLook PellowOneLook()
{
    EditionLook look = Pellow;
    look.program = shell::Program::PellowOne;
    look.mainCaption = QStringLiteral(" Tavrin-Solitaire.");
    look.playTop = 100;
    look.frame1 = {30, -30, 10005, 6435};
    look.gameOver = {2310, 1560, 4845, 3075};
    look.hasSuitPanel = false;
    look.hasZoom = false;
    look.frameToOrigin = false;
    return look;
}

EditionLook MurrelLook()
{
    EditionLook look = Pellow;
    look.program = shell::Program::Murrel;
    look.mainName = QStringLiteral("MDI_Murrel");
    look.mainCaption = QStringLiteral(" Tavrin-Murrel. Version 1.4");
    look.playName = QStringLiteral("frmMurrel_Play");
    look.playBack = 0x008000;
    look.playTop = 0;
    look.frame1 = {0, 60, 12795, 7425};
    // The suit panel is never shown: a row's counts mean nothing in this game.
    look.hasSuitPanel = false;
    look.formWidth = 12840;
    look.formHeight = 7485;
    look.frameToOrigin = false;
    return look;
}

} // namespace

const EditionLook& LookOf(Edition edition)
{
    static const EditionLook pellowOne = PellowOneLook();
    static const EditionLook murrel = MurrelLook();
    switch (edition) {
    case Edition::PellowOne:
        return pellowOne;
    case Edition::Murrel:
        return murrel;
    case Edition::Pellow:
        break;
    }
    // Pellow leaves the switch by its break and ends here.
    return Pellow;
}

} // namespace cardswap::ui
