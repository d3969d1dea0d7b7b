#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

// The program's folder and its data files. Model codecs work on bytes; these read and write them.
namespace shell::ui {

// The folder the program runs from, with a trailing separator, to which data file names are appended.
QString AppDir();

// A data file read whole, telling a file that is not there from one that is there but cannot be
// read: the first gets its defaults, the second must never be written over. Only a regular file
// is opened, so a FIFO or a device never holds the program up, and no more than maxBytes, the
// most its layout can hold: a larger file is TooLarge, refused as damaged without being read.
struct DataFile {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string bytes; // empty unless Read
    bool unreadable() const { return status == Status::Unreadable || status == Status::TooLarge; }
};
DataFile ReadDataFile(const QString& path, std::size_t maxBytes);

// The bytes of ReadDataFile, or nothing when the file is missing or is not read.
std::optional<std::string> ReadFileBytes(const QString& path, std::size_t maxBytes);

// The first maxBytes of a file (all of a shorter one), for a reader that never shows more.
DataFile ReadFileStart(const QString& path, std::size_t maxBytes);

// Writes through a temporary file that replaces the old one only when complete, so a crash or a
// full disk leaves the old file or the new one, never half of one. When it fails, why says what
// the system gave as the reason ("File name too long"), for the message that tells the player.
bool WriteFileAtomically(const QString& path, const std::string& bytes, QString* why = nullptr);

// Writes in place with no wait for the disk, for files rewritten at every New that hold nothing
// the player saved (board dumps): the safe write's sync could hold up the board by a disk's whim.
// Only a regular file, or none, is written.
bool WriteFileWithoutSync(const QString& path, const std::string& bytes);

// Single-byte model text to and from Qt strings. ToLatin1 turns what Latin-1 cannot hold into
// "?"; text the player typed goes through TypedLatin1 instead, which refuses it.
QString FromLatin1(const std::string& text);
std::string ToLatin1(const QString& text);
std::optional<std::string> TypedLatin1(const QString& text);

} // namespace shell::ui
