/*
 * Supplies the texts and behaviour of each program's About box from one table, built on first use
 * and indexed by the Program value. Two helpers fill in what the card games and the puzzles have
 * in common; the remaining boxes are set field by field and otherwise keep the defaults of
 * AboutBoxSettings. The position of an entry in the table is its only link to a program, so the
 * table and the enumeration must change together.
 */
#include "shell/model/AboutBoxSettings.h"

#include <array>

namespace shell {

namespace {

// Settings shared by the card games: the box is a child of the document area, OK brings the game
// window up, and closing the box closes the rules viewer. The title is needed because the version
// label holds just the version.
AboutBoxSettings CardGame(std::string formName, std::string caption, std::string title, std::string version,
                          std::string description)
{
    AboutBoxSettings s;
    s.formName = std::move(formName);
    s.caption = std::move(caption);
    s.title = std::move(title);
    s.versionLabels = {{"lblVersion", std::move(version)}};
    s.description = std::move(description);
    s.placement = AboutPlacement::DocumentChild;
    s.ok = AboutOk::ShowGameWindow;
    s.closesViewer = true;
    s.smallPictures = true;
    return s;
}

// The first label already names the game, so title stays empty. Placement, OK and the two flags
// keep their defaults: the box appears where the window system puts it, and OK merely closes it.
AboutBoxSettings Puzzle(std::string formName, std::string caption, std::string name, std::string date,
                        std::string description)
{
    AboutBoxSettings s;
    s.formName = std::move(formName);
    s.caption = std::move(caption);
    s.versionLabels = {{"Label1(0)", std::move(name)}, {"Label1(1)", std::move(date)}};
    s.description = std::move(description);
    return s;
}

std::array<AboutBoxSettings, 8> MakeTable()
{
    // Both Pellow editions use this text; the earlier one adds a sentence about its two packs.
    const std::string swaps = "A patience of swaps: trade two related cards that share a row, a column or a "
                              "diagonal until every row holds one suit from king down to ace.";
    AboutBoxSettings pellow = CardGame("frmPellow_About", "About Tavrin-Solitaire", "Tavrin-Solitaire",
                                       "Version 1.3        ", swaps);
    AboutBoxSettings pellowone = CardGame("frmPellow_About", "About Tavrin-Solitaire", "Tavrin-Solitaire",
                                          "Version 1.0        ", swaps + " Always dealt with two packs.");
    AboutBoxSettings murrel =
        CardGame("frmMurrel_About", "About Tavrin-Murrel", "Tavrin-Murrel", "Version 1.4        ",
                 "Swap the cards of the top pack along rows, columns and diagonals until every target "
                 "card in play is covered by its twin.");

    AboutBoxSettings lattrix =
        Puzzle("frmLattrix_About", "About Orlixa. JW-Lattrix", " Orlixa. JW-Lattrix. Version 2.3. ",
               "Feb 10, 2005. ",
               "Drag the numbered chips over the board, keeping them all linked, until one of them "
               "stands in the top row.");
    // The one entry placed relative to the main window.
    lattrix.placement = AboutPlacement::BesideMainWindow;

    const std::string circles =
        "Swap the numbers of circles of one colour along a row, a column or a diagonal, "
        "completing groups, until the score falls to its minimum.";
    AboutBoxSettings sorvane = Puzzle("frmRuvelle_About", "About Orlixa. QV-Sorvane",
                                      " Orlixa. QV-Sorvane. Version 2.3. ", "Feb 10, 2005", circles);
    AboutBoxSettings freesorvane =
        Puzzle("frmRuvelle_About", "About Orlixa. QV-Free_Sorvane", " Orlixa. QV-Free_Sorvane. Version 2.2. ",
               "July 7, 2004.", circles + " A circle may also trade places with a free cell.");

    // Behaves like a card game box on OK and on closing, but keeps the default placement, so
    // CardGame() does not fit.
    AboutBoxSettings sekkor;
    sekkor.formName = "frmSekkor_About";
    sekkor.caption = "About Sekkor";
    sekkor.title = "Sekkor";
    sekkor.versionLabels = {{"lblVersion", "Version 1.2        "}};
    sekkor.description = "Lay a path of pieces over the nozzle lattice, each hop as long as the step of "
                         "the nozzle it leaves; every board is played in two attempts, Min and Max.";
    sekkor.ok = AboutOk::ShowGameWindow;
    sekkor.closesViewer = true;
    sekkor.smallPictures = true;

    // Has a title and a bare version label like the card games, yet keeps the default OK, which
    // closes the box and leaves the viewer alone.
    AboutBoxSettings windral;
    windral.formName = "frmWindral_About";
    windral.caption = "About Windral";
    windral.title = "Windral";
    windral.versionLabels = {{"lblVersion", "Version 1.2       "}};
    windral.description = "Hop the cursor from piece to reachable piece over the shuffled board, from the "
                          "bottom row up to the top row.";

    // In the order of the Program enumeration.
    return {pellow, pellowone, murrel, sorvane, freesorvane, lattrix, sekkor, windral};
}

} // namespace

const AboutBoxSettings& AboutBoxSettingsFor(Program program)
{
    static const std::array<AboutBoxSettings, 8> table = MakeTable();
    // The index is not range checked. A new Program value needs an entry at the matching place and
    // a larger array size, both here and in MakeTable().
    return table[static_cast<std::size_t>(program)];
}

} // namespace shell
