#pragma once

#include "shell/model/Program.h"
#include "shell/model/RulesText.h"

#include <string>

namespace shell {

// A place and size in twips.
struct TwipBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where the viewer goes before it is shown.
enum class ViewerPlacement {
    Default,         // where the window system or the multiple-document area puts it
    Top,             // top 0, left as it comes
    BelowMainWindow, // left of the main window, 600 twips below its top
};

// How one program's rules viewer looks and behaves.
struct RulesViewerSettings {
    std::string formName;
    std::string caption;
    std::string fileName;
    RulesFormat format;
    ViewerPlacement placement = ViewerPlacement::Default;
    // Close and the close box unload the About box before the viewer (the card games).
    bool closesAboutBox = false;
    // A card game: the viewer is a child window of the main window's document area.
    bool documentChild = false;
    // A fixed border without minimise and maximise buttons, also as a child window.
    bool fixedBorder = true;

    double windowWidth = 9255; // inside the border
    double windowHeight = 5490;
    TwipBox viewport;    // Frame2
    TwipBox surface;     // Picture1, inside Frame2
    TwipBox scrollBar;   // VScroll1
    TwipBox closeButton; // Command1
};

const RulesViewerSettings& RulesViewerSettingsFor(Program program);

} // namespace shell
