#pragma once

#include "numberline/model/Variant.h"
#include "shell/model/RulesViewerSettings.h"

#include <QString>
#include <array>

namespace numberline::ui {

using shell::TwipBox;

// Where the two builds' windows differ: caption, client size, the strips' columns, the clock box
// and the game-over panel.
struct WindowLook {
    QString caption;
    double clientWidth;
    double clientHeight;
    std::array<TwipBox, 6> columns; // Label2(k) / Label4(k), left and width; top and height per strip
    double clockLeft;
    QString clockDesignCaption;
    TwipBox gameOver;
    int clockInterval; // ms
};

const WindowLook& LookOf(Variant variant);

} // namespace numberline::ui
