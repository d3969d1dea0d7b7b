#include "shell/ui/GameFileList.h"

#include "shell/ui/Files.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace shell::ui {

QStringList SavedGameNames(const QString& folder, const QString& extension)
{
    QStringList names;
    // Hidden too: on this system a file named by the extension alone (".gam") is a hidden one.
    // No System entries: a pipe or a device would hang the read.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString file = entry.fileName();
        if (!entry.isFile() || !file.endsWith(extension, Qt::CaseSensitive))
            continue;
        const QString name = file.left(file.size() - extension.size());
        if (TypedLatin1(name))
            names.append(name);
    }
    // Names equal but for case (possible here) keep one fixed order between them.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace shell::ui
