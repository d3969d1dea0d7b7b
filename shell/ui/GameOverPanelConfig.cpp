/*
 * Describes the game-over panel of each program as plain data: part names, colours, fonts,
 * captions and, for some, places in twips. GameOverPanelConfigFor() chooses by program: three
 * programs share CardGames(), sekkor's panel is worked out from the attempt, and the others are
 * written out in the switch. The values are matched to the fields by position, so a field added or
 * moved in the header has to be followed in every list here.
 */
#include "shell/ui/GameOverPanel.h"

namespace shell::ui {

namespace {

// Built when the program starts, so GameOverPanelConfigFor() must not be called while another
// file's static objects are still being set up.
const QString CourierNew = QStringLiteral("Courier New");
const QString ArialNarrow = QStringLiteral("Arial Narrow");

GameOverPanelConfig CardGames()
{
    return {QStringLiteral("Picture1"),
            0xFF0000,
            QStringLiteral("Label1"),
            CourierNew,
            36,
            {{QStringLiteral("Label2(0)"), QStringLiteral("Score:")},
             {QStringLiteral("Label2(1)"), QStringLiteral("Time:")}},
            CourierNew,
            15.75,
            QStringLiteral("Command1"),
            QStringLiteral("Timer4"),
            false};
}

// Frame1(attempt): the attempt's colours, every part at its place in twips.
GameOverPanelConfig SekkorPanel(int attempt)
{
    // Red is in the low byte: 0x0040C0 is red C0, green 40, blue 00.
    constexpr unsigned AttemptColour[] = {0xC00000, 0x0040C0};
    constexpr unsigned HighlightText = 0x8000000E;
    // Anything but 0 takes the second colour, which keeps the index inside the array; the names
    // below still carry the number as passed.
    const unsigned colour = AttemptColour[attempt == 0 ? 0 : 1];
    const QString index = QString::number(attempt);
    // Four lines, caption and value in turn. The captions have no name; the values of attempt 0
    // are Label5(5) and Label5(4), those of attempt 1 Label5(6) and Label5(7).
    GameOverPanelConfig config{
        QStringLiteral("Frame1(%1)").arg(index),
        0xA0E0E0,
        QStringLiteral("Label6(%1)").arg(index),
        CourierNew,
        24,
        {{QString(), QStringLiteral("Score:")},
         {QStringLiteral("Label5(%1)").arg(attempt == 0 ? 5 : 6), QStringLiteral("000")},
         {QString(), QStringLiteral("Time:")},
         {QStringLiteral("Label5(%1)").arg(attempt == 0 ? 4 : 7), QStringLiteral("00:00:00")}},
        ArialNarrow,
        8.25,
        QStringLiteral("Command3(%1)").arg(index),
        QStringLiteral("Timer2(%1)").arg(index),
        false};
    // The four places inside match the four lines above one by one, measured from the strip's
    // corner: the last ends at 1440 + 840 = 2280, within the strip's 2295. The block begins at
    // 540, just under the strip's end at 210 + 315 = 525.
    config.fixed = GameOverPanelConfig::FixedLayout{
        attempt == 0 ? QStringLiteral("Min") : QStringLiteral("Max"),
        QStringLiteral("MS Sans Serif"),
        9.75,
        colour,
        QStringLiteral("Label7(%1)").arg(index),
        colour,
        QRectF(90, 540, 2175, 1485),
        QStringLiteral("Picture1(%1)").arg(attempt == 0 ? 2 : 3),
        QRectF(30, 210, 2295, 315),
        HighlightText,
        // A little wider than the design's 1425, so that "Over!" keeps its last pixel.
        QRectF(495, attempt == 0 ? 600 : 570, 1455, 1020),
        {{QRectF(60, 30, 435, 255), 8.25, false},
         {QRectF(540, -30, 465, 345), 12, true},
         {QRectF(1020, 30, 405, 255), 8.25, false},
         {QRectF(1440, -30, 840, 345), 12, true}},
        QRectF(750, 1650, 855, 315),
        8.25};
    return config;
}

} // namespace

GameOverPanelConfig GameOverPanelConfigFor(shell::Program program, int panel)
{
    // Only sekkor looks at panel; the other programs ignore it.
    switch (program) {
    case Program::Pellow:
    case Program::PellowOne:
    case Program::Murrel:
        return CardGames();
    case Program::Sorvane:
    case Program::FreeSorvane:
        return {QStringLiteral("Picture4"),
                0xFF0000,
                QStringLiteral("Label6"),
                CourierNew,
                36,
                {{QStringLiteral("Label8(0)"), QStringLiteral("Score:")},
                 {QStringLiteral("Label8(1)"), QStringLiteral("Steps:")},
                 {QStringLiteral("Label8(2)"), QStringLiteral("Time:")}},
                CourierNew,
                15.75,
                QStringLiteral("Command1a"),
                QStringLiteral("Timer4"),
                false};
    case Program::Lattrix:
        // The nullopt stands for the fixed layout, so that the list reaches the places after it;
        // these need one rectangle for each of the two lines.
        return {QStringLiteral("Picture1a"),
                0x40C0,
                QStringLiteral("Label6"),
                ArialNarrow,
                48,
                {{QStringLiteral("Label4"), QStringLiteral("Score:")},
                 {QStringLiteral("Label5"), QStringLiteral("Time:")}},
                ArialNarrow,
                15.75,
                QStringLiteral("Command2"),
                QStringLiteral("Timer4"),
                false,
                std::nullopt,
                GameOverPanelConfig::PartPlaces{QRectF(150, 0, 4755, 1155),
                                                {QRectF(930, 1110, 3735, 465), QRectF(960, 1500, 3465, 465)},
                                                QRectF(1860, 2040, 1095, 495)}};
    case Program::Windral:
        // The only panel whose okShowsLabelFirst is true. Its "Game Over!" starts 210 twips left
        // of the panel's edge.
        return {QStringLiteral("Picture4"),
                0x808000,
                QStringLiteral("Label6"),
                CourierNew,
                36,
                {{QStringLiteral("Label2(0)"), QStringLiteral(" Score:  00")},
                 {QStringLiteral("Label2(1)"), QStringLiteral("  Time:  00:00:00")}},
                CourierNew,
                12,
                QStringLiteral("Command1a"),
                QStringLiteral("Timer4"),
                true,
                std::nullopt,
                GameOverPanelConfig::PartPlaces{QRectF(-210, 0, 4935, 765),
                                                {QRectF(990, 810, 2835, 285), QRectF(960, 1140, 2835, 285)},
                                                QRectF(1950, 1500, 1095, 375)}};
    case Program::Sekkor:
        return SekkorPanel(panel);
    }
    // A value without a case above gets the card games' panel.
    return CardGames();
}

} // namespace shell::ui
