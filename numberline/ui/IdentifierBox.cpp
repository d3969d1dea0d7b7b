/*
 * Narrows a standard panel text box to what a record's identifier field can store.
 */
#include "numberline/ui/IdentifierBox.h"

#include "numberline/model/GameRecord.h"
#include "shell/ui/Latin1Input.h"
#include "shell/ui/PanelLook.h"

#include <QLineEdit>

namespace numberline::ui {

QLineEdit* IdentifierBox(QWidget* panel, const QString& name, double left, double top, double width,
                         double height)
{
    QLineEdit* box = shell::ui::PanelBox(panel, name, left, top, width, height);
    // Latin-1 takes one byte per character, so this character limit matches the byte size.
    box->setMaxLength(static_cast<int>(IdentifierSize));
    shell::ui::RefuseNonLatin1(box, QString());
    return box;
}

} // namespace numberline::ui
