/*
 * Gathers a separately drawn square picture for each size, so small icons aren't shrunk from one
 * large picture.
 */
#include "shell/ui/ProgramIcon.h"

#include "shell/ui/AboutArt.h"

namespace shell::ui {

QIcon ProgramIcon(shell::Program program)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(AboutPicture(program, QSize(side, side)));
    return icon;
}

} // namespace shell::ui
