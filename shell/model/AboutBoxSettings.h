#pragma once

#include "shell/model/Program.h"

#include <string>
#include <vector>

namespace shell {

// How the About box is placed when it loads.
enum class AboutPlacement {
    DocumentChild,    // a child window of the card games' document area, shown as it loads
    BesideMainWindow, // 300 twips right of and 600 twips below the main window's corner
    Default,          // shown where the window system puts it
};

// What the About box's OK does.
enum class AboutOk {
    ShowGameWindow, // bring the game window up, unload the rules viewer, then the box
    CloseBox,       // unload the box only
};

struct AboutLabel {
    std::string name; // objectName, e.g. "lblVersion" or "Label1(0)"
    std::string text; // exactly, blanks included
};

struct AboutBoxSettings {
    std::string formName;
    std::string caption;
    std::string title; // shown above the version where the version label does not name the game
    std::vector<AboutLabel> versionLabels;
    std::string description;
    AboutPlacement placement = AboutPlacement::Default;
    AboutOk ok = AboutOk::CloseBox;
    // The box's unload handler: closing it closes the rules viewer first.
    bool closesViewer = false;
    // The four small pictures Image1(0) to Image1(3) beside the main picture Image2.
    bool smallPictures = false;
};

const AboutBoxSettings& AboutBoxSettingsFor(Program program);

} // namespace shell
