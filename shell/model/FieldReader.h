#pragma once

#include <string>
#include <string_view>

namespace shell {

// Reads comma-delimited text field by field, as the runtime's sequential input does: leading
// blanks (spaces and tabs) are skipped, a field ends at a comma or a line end (CR LF, LF or CR)
// and loses its trailing blanks; an empty line is one empty field, and a line end at the very end
// of the text starts no further field. A field in double quotes loses them and keeps its commas
// and line ends; what follows the closing quote up to the next comma or line end is dropped, and
// an unterminated quote takes the rest of the text. The reader does not own the text.
class FieldReader {
public:
    explicit FieldReader(std::string_view text)
        : text_(text)
    {
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The next field; an empty one once the text is used up.
    std::string next();
    // The next field read as a number (blanks around it ignored, no digits give 0).
    long long nextNumber();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace shell
