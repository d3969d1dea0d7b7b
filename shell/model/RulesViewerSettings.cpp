/*
 * Supplies the fixed look and behaviour of the rules viewer for each program. Canonical fills in
 * the common layout, CardGame adapts it for the card games, and MakeTable changes single fields
 * where a program differs. The finished table is indexed by the Program value, so its rows have to
 * follow that enumeration.
 */
#include "shell/model/RulesViewerSettings.h"

#include <array>

namespace shell {

namespace {

const std::string FourBlanks = "    ";

RulesViewerSettings Canonical(std::string formName, std::string caption, std::string fileName,
                              RulesReading reading, std::string prefix, bool defaultBold)
{
    // What is not set here keeps the header's defaults: placement, window size, the one-blank
    // suffix and normal magenta.
    RulesViewerSettings s;
    s.formName = std::move(formName);
    s.caption = std::move(caption);
    s.fileName = std::move(fileName);
    s.format.reading = reading;
    s.format.prefix = std::move(prefix);
    s.format.defaultBold = defaultBold;
    s.viewport = {210, 180, 8805, 4785};
    s.surface = {-30, 0, 8685, 15000};
    s.scrollBar = {8850, 180, 285, 4815};
    s.closeButton = {6570, 5070, 1035, 345};
    return s;
}

RulesViewerSettings CardGame(std::string formName, std::string caption)
{
    RulesViewerSettings s =
        Canonical(std::move(formName), std::move(caption), "Rules.txt", RulesReading::WholeLines, "", true);
    s.closesAboutBox = true;
    s.documentChild = true;
    s.fixedBorder = false;
    return s;
}

std::array<RulesViewerSettings, 8> MakeTable()
{
    // Fills two rows, Pellow and PellowOne, so an edit here changes both programs.
    RulesViewerSettings pellow = CardGame("frmPellow_Help", "Tavrin-Solitaire. Help: Game Rules.");

    RulesViewerSettings murrel = CardGame("frmMurrel_Help", "Tavrin-Murrel Help: Game Rules.");
    murrel.placement = ViewerPlacement::Top;
    murrel.fixedBorder = true;
    // The lower window needs its own boxes: the viewport ends at 90 + 3675 = 3765, above the
    // button, which ends at 3840 + 345 = 4185.
    murrel.windowHeight = 4230;
    murrel.viewport = {210, 90, 8775, 3675};
    murrel.surface = {0, 60, 8685, 15000};
    murrel.scrollBar = {8850, 90, 285, 3705};
    murrel.closeButton = {6450, 3840, 1035, 345};

    RulesViewerSettings lattrix = Canonical("frmHelp", "Orlixa. JW-Lattrix. Game Rules", "RulesQ.txt",
                                            RulesReading::WholeLines, FourBlanks, false);
    lattrix.placement = ViewerPlacement::BelowMainWindow;

    // Read by fields, so a comma outside a quoted field starts a new displayed line.
    RulesViewerSettings sorvane = Canonical("frmRuvelleHelp", "Orlixa. QV-Sorvane. Help: Game Rules.",
                                            "RulesQVS.txt", RulesReading::Fields, FourBlanks, true);

    RulesViewerSettings freesorvane =
        Canonical("frmRuvelleHelp", "Orlixa. QV-Free_Sorvane. Help: Game Rules.", "RulesQVFS.txt",
                  RulesReading::Fields, FourBlanks, true);
    // A shorter surface leaves less to scroll: 7275 - 4785 = 2490 twips instead of 10215.
    freesorvane.surface.height = 7275;

    RulesViewerSettings sekkor = Canonical("frmSekkor_Help", "Sekkor. Help: Game Rules.", "Rules.txt",
                                           RulesReading::WholeLines, FourBlanks, false);
    sekkor.format.brightMagenta = true;

    RulesViewerSettings windral = Canonical("frmWindral_Help", "Windral. Help: Game Rules.", "Rules.txt",
                                            RulesReading::WholeLines, FourBlanks, false);
    windral.surface = {-90, 30, 8685, 14000};
    // With the common height the bar now ends at 150 + 4815 = 4965, level with the viewport's
    // bottom (180 + 4785).
    windral.scrollBar.top = 150;

    // In the order of the Program enumeration.
    return {pellow, pellow, murrel, sorvane, freesorvane, lattrix, sekkor, windral};
}

} // namespace

const RulesViewerSettings& RulesViewerSettingsFor(Program program)
{
    // Built once, on the first call; callers share this copy. The index is not checked, so a new
    // Program value needs a row and a larger array.
    static const std::array<RulesViewerSettings, 8> table = MakeTable();
    return table[static_cast<std::size_t>(program)];
}

} // namespace shell
