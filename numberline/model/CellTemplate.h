#pragma once

#include "shell/model/RulesViewerSettings.h"

namespace numberline {

using shell::TwipBox;

// The design geometry of cell 0 as the start-up leaves it, in twips: every board is placed from it,
// and completed circles are drawn smaller from its sizes.
struct CellTemplate {
    TwipBox circle{180, 180, 540, 540};
    TwipBox label{293, 297, 315, 375};
    double fontSize = 18; // points
};

// The centre marker's template, 120 x 120 twips, at 390, 390.
inline constexpr TwipBox MarkerTemplate{390, 390, 120, 120};

// Between two circles of a row or column.
inline constexpr double CircleGap = 30;

// The number labels sit this far above the circle's centre until their colour is first scored.
inline constexpr double LabelLift = 25;

} // namespace numberline
