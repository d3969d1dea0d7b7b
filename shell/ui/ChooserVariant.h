#pragma once

#include <QRectF>
#include <QString>

namespace shell::ui {

// What the saved-game chooser of one program lists and where it puts its buttons.
struct ChooserVariant {
    QString folder;    // the saved-games folder under the program's folder, without a separator
    QString extension; // with its dot
    // lattrix lines the chooser's left edge up with its main window's; sekkor leaves it where the
    // chooser would open by itself.
    bool leftWithMainWindow = false;
    QRectF okPlace;     // Command1(0) in Frame1, twips
    QRectF cancelPlace; // Command1(1)

    // The saved-games folder in appDir (which ends in a separator), with a trailing separator.
    QString folderIn(const QString& appDir) const { return appDir + folder + QLatin1Char('/'); }

    static ChooserVariant lattrix();
    static ChooserVariant sekkor();
};

} // namespace shell::ui
