#pragma once

#include "cardswap/model/CardTable.h"
#include "shell/model/Program.h"

#include <QString>

// The names, captions and places in which the card games' windows differ from one another.
namespace cardswap::ui {

struct TwipPlace {
    double left = 0, top = 0, width = 0, height = 0;
};

struct EditionLook {
    shell::Program program;
    QString mainName; // the main window's objectName
    QString mainCaption;
    QString playName;  // the play form's objectName
    unsigned playBack; // colour values, red in the low byte
    unsigned mainBack;
    unsigned tableBack; // Frame1
    double playTop;     // the play form's top inside the main window
    TwipPlace frame1;
    TwipPlace gameOver;  // Picture1
    TwipPlace suitPanel; // Frame5, design place
    TwipPlace zoom;      // Image3, design place; its size grows with the screen scale
    bool hasSuitPanel = true;
    bool hasZoom = true;
    // The play form's design size; 0 where the resize gives it its size from the start.
    double formWidth = 0, formHeight = 0;
    // Whether sizing the table also puts Frame1 at the form's top-left corner; otherwise it keeps
    // its design place.
    bool frameToOrigin = true;
};

const EditionLook& LookOf(Edition edition);

} // namespace cardswap::ui
