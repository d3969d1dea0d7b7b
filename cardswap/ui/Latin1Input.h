#pragma once

#include <QString>

class QLineEdit;

namespace cardswap::ui {

// The boxes the player types into feed single-byte files. A character Latin-1 cannot hold is
// refused as it is typed or pasted, with a message titled title; the box keeps what it held, so no
// name or identifier is ever changed into question marks.
void RefuseNonLatin1(QLineEdit* box, const QString& title);

} // namespace cardswap::ui
