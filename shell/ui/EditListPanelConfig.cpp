/*
 * Supplies the fixed layouts of the Edit Game List panel, in twips. EditListPanelConfigFor picks
 * one of two builders: Sorvane, whose flag shifts the panel and swaps two buttons, or Windral,
 * which has its own part names and slightly different places. Both share the texts and the Buttons
 * helper, and each call builds a new configuration.
 */
#include "shell/ui/EditListPanel.h"

namespace shell::ui {

namespace {

// These strings are built during program start, so the configuration must not be asked for from
// another source file's static initialiser.
const QString Caption = QStringLiteral("Select Game ID");
const QString Prompt = QStringLiteral("Type Wished     Game ID");
const QString Question = QStringLiteral("   Do You really want delete game game");
// The order must match EditListPanel::Button, because the panel acts on a button's index and not
// on its caption.
const std::array<QString, 4> ButtonCaptions{QStringLiteral("Rename"), QStringLiteral("Delete"),
                                            QStringLiteral("OK"), QStringLiteral("Cancel")};
const double ButtonTop = 1770;

// Buttons of the array name, as items 0 to 3 at the given lefts.
std::array<EditListPanelConfig::Part, 4> Buttons(const QString& array, const std::array<double, 4>& lefts)
{
    std::array<EditListPanelConfig::Part, 4> buttons;
    // Item 2 of "Command5" becomes "Command5(2)" with the caption "OK", placed at the third left.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = {QStringLiteral("%1(%2)").arg(array).arg(i), QRectF(lefts[i], ButtonTop, 1125, 495),
                      ButtonCaptions[i]};
    return buttons;
}

EditListPanelConfig Sorvane(bool free)
{
    // The picked box sits inside the list's field: it runs from 2160 to 4215 while the list runs
    // from 2130 to 4515, which leaves the list's right end uncovered.
    return {{QStringLiteral("Frame4"), QRectF(free ? 300 : 570, free ? 390 : 150, 5025, 2505), Caption},
            {QStringLiteral("Combo2"), QRectF(2130, 330, 2385, 405)},
            {QStringLiteral("Text10"), QRectF(2160, 360, 2055, 315)},
            {{{QStringLiteral("Label9(0)"), QRectF(690, 990, 1395, 435), Prompt},
              {QStringLiteral("Label9(1)"), QRectF(90, 1020, 2055, 555), Question}}},
            {QStringLiteral("Text9"), QRectF(2160, 1050, 2355, 405)},
            {QStringLiteral("Label10"), QRectF(4620, 1050, 225, 435), QStringLiteral("?")},
            // freesorvane has OK and Cancel the other way round.
            Buttons(QStringLiteral("Command5"), {150, 1320, free ? 3780.0 : 2490.0, free ? 2550.0 : 3660.0})};
}

EditListPanelConfig Windral()
{
    return {{QStringLiteral("Frme4"), QRectF(690, 300, 5025, 2505), Caption},
            {QStringLiteral("Cmb2"), QRectF(2130, 270, 2385, 405)},
            {QStringLiteral("txtBox10"), QRectF(2160, 300, 2055, 315)},
            {{{QStringLiteral("lbl9(0)"), QRectF(690, 1020, 1395, 435), Prompt},
              {QStringLiteral("lbl9(1)"), QRectF(90, 990, 2055, 555), Question}}},
            {QStringLiteral("txtBox9"), QRectF(2160, 1050, 2355, 405)},
            {QStringLiteral("lbl10"), QRectF(4620, 1050, 225, 435), QStringLiteral("?")},
            Buttons(QStringLiteral("cmd5"), {150, 1320, 2490, 3660})};
}

} // namespace

EditListPanelConfig EditListPanelConfigFor(shell::Program program)
{
    switch (program) {
    case Program::FreeSorvane:
        return Sorvane(true);
    case Program::Windral:
        return Windral();
    // Any program without a case of its own gets this layout, not an error.
    default:
        return Sorvane(false);
    }
}

} // namespace shell::ui
