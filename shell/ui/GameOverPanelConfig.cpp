#include "shell/ui/GameOverPanel.h"

namespace shell::ui {

namespace {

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

} // namespace

GameOverPanelConfig GameOverPanelConfigFor(shell::Program program)
{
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
                false};
    case Program::Windral:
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
                true};
    case Program::Sekkor:
        // Sekkor's two attempts build their panels from this look and set their own names.
        return CardGames();
    }
    return CardGames();
}

} // namespace shell::ui
