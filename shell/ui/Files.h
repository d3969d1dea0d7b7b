#pragma once

#include <QString>
#include <optional>
#include <string>

// The program's folder and its data files. Model codecs work on bytes; these read and write them.
namespace shell::ui {

// The folder the program runs from, with a trailing separator, to which data file names are appended.
QString AppDir();

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const QString& path);

// A data file read whole, telling a file that is not there from one that is there but cannot be
// read: the first gets its defaults, the second must never be written over.
struct DataFile {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes; // empty unless Read
    bool unreadable() const { return status == Status::Unreadable; }
};
DataFile ReadDataFile(const QString& path);

// Writes through a temporary file that replaces the old one only when complete, so a crash or a
// full disk leaves the old file or the new one, never half of one.
bool WriteFileAtomically(const QString& path, const std::string& bytes);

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
