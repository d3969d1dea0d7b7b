#pragma once

#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace shell::ui {

// The boxes the player types into feed single-byte files. A character Latin-1 cannot hold is
// refused as it is typed or pasted, with a message titled title (the window's own title when it is
// empty); the box keeps what it held, so no name or identifier is ever changed into question marks.
void RefuseNonLatin1(QLineEdit* box, const QString& title);

// What the player is told when text Latin-1 cannot hold is refused, at the box and again at the
// write, however the text reached the box.
QString NonLatin1Refusal();

// The box's text as the files store it. Text can reach a box other than by typing (set by the
// program, by dictation or an on-screen keyboard) and pass by its check, so every write takes it
// from here: what Latin-1 cannot hold gets the refusal, titled title, and nothing.
std::optional<std::string> StoredText(QLineEdit* box, const QString& title);

} // namespace shell::ui
