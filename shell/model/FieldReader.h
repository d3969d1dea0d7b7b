#pragma once

#include <string>
#include <string_view>

namespace shell {

// Reads comma-delimited text field by field, as the runtime's sequential input does: leading
// blanks are skipped, a field ends at a comma or a line end, and a field in double quotes loses
// them and keeps its commas. The reader does not own the text.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    std::string next();
    // The next field read as a number (blanks around it ignored, no digits give 0).
    long long nextNumber();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace shell
