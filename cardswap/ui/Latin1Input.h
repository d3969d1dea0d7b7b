#pragma once

#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace cardswap::ui {

// The boxes the player types into feed single-byte files. A character Latin-1 cannot hold is
// refused as it is typed or pasted, with a message titled title; the box keeps what it held, so no
// name or identifier is ever changed into question marks.
void RefuseNonLatin1(QLineEdit* box, const QString& title);

// The box's text as the files store it. Text can reach a box other than by typing (set by the
// program, by dictation or an on-screen keyboard) and pass by its check, so every write takes it
// from here: what Latin-1 cannot hold gets the box's message and nothing.
std::optional<std::string> StoredText(QLineEdit* box, const QString& title);

} // namespace cardswap::ui
