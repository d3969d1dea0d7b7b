#include "shell/model/FieldReader.h"

#include "shell/model/Text.h"

namespace shell {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

std::string FieldReader::next()
{
    const std::size_t size = text_.size();
    while (pos_ < size && IsBlank(text_[pos_]))
        ++pos_;

    std::string field;
    if (pos_ < size && text_[pos_] == '"') {
        // A quoted field keeps its commas and line ends; an unterminated one takes the rest.
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t end = close == std::string_view::npos ? size : close;
        field.assign(text_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = end == size ? size : end + 1;
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (pos_ < size && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
            ++pos_;
        std::size_t end = pos_;
        while (end > start && IsBlank(text_[end - 1]))
            --end;
        field.assign(text_.substr(start, end - start));
    }

    // Consume the delimiter: a comma, or one line end of CR LF, LF or CR.
    if (pos_ < size) {
        if (text_[pos_] == ',')
            ++pos_;
        else if (text_[pos_] == '\r')
            pos_ += pos_ + 1 < size && text_[pos_ + 1] == '\n' ? 2 : 1;
        else if (text_[pos_] == '\n')
            ++pos_;
    }
    return field;
}

long long FieldReader::nextNumber()
{
    return ReadNumber(next());
}

} // namespace shell
