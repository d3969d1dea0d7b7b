#pragma once

#include <QString>
#include <QStringList>

namespace shell::ui {

// The saved games in a folder: the names, without the extension, of its files whose name ends
// exactly in extension (".gam"), in name order with case ignored. Only names that Latin-1 can hold
// are listed, since the games keep their names single-byte. A missing folder lists nothing.
QStringList SavedGameNames(const QString& folder, const QString& extension);

} // namespace shell::ui
