/*
 * Turns numbers and dates into text and back, and trims, pads and splits text. PrintNumber and
 * FormatNumber both take their digits from Digits, which drops the sign, so each puts the minus
 * sign in itself. FormatDateTime builds its fields with TwoDigits, and ToInt16 leaves the rounding
 * to RoundHalfEven and then checks the range. No function keeps state between calls; results are
 * new values, so the views passed in need to live only for the call.
 */
#include "shell/model/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The decimal digits of the magnitude; unsigned so that the smallest long long has one too.
std::string Digits(long long value)
{
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits;
    // The loop runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

std::string TwoDigits(long long value)
{
    // The remainder takes the sign of the value, so 100 is added before the second remainder: -5
    // gives 95, and 1999 gives 99. Without it a negative value would produce characters below '0'.
    const long long v = ((value % 100) + 100) % 100;
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

} // namespace

std::string PrintNumber(long long value)
{
    // Zero counts as not negative: 0 gives " 0 ", while -5 gives "-5 ".
    return (value < 0 ? "-" : " ") + Digits(value) + " ";
}

std::string FormatNumber(long long value, std::string_view pattern)
{
    if (pattern.empty())
        return (value < 0 ? "-" : "") + Digits(value);

    // Digits fill the places from the right; a zero has no digit of its own, so "##" shows nothing.
    const std::string digits = value == 0 ? std::string() : Digits(value);
    std::size_t firstPlace = pattern.size();
    std::size_t places = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '0' || pattern[i] == '#') {
            firstPlace = std::min(firstPlace, i);
            ++places;
        }
    }

    std::string out;
    std::size_t next = 0; // digits taken so far, counted from the left
    // Digits beyond the number of places: 12345 in "###0" has four places, so extra is 1 and the
    // "1" goes out ahead of the four digits that fill the places.
    const std::size_t extra = digits.size() > places ? digits.size() - places : 0;
    std::size_t placeIndex = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '0' && c != '#') {
            out += c;
            continue;
        }
        if (i == firstPlace) {
            // The digits that do not fit go where the leftmost place stands.
            out.append(digits, 0, extra);
            next = extra;
        }
        // Place placeIndex (from the left) shows a digit when the number reaches it.
        const std::size_t fromRight = places - placeIndex;
        ++placeIndex;
        // For 12 in "0000" the first two places are 4 and 3 from the right, more than the two
        // digits left, so each gives '0'; the last two take '1' and '2'. An unreached '#' adds
        // nothing, not even a blank, so 12 in "###0" is just "12".
        if (digits.size() - next >= fromRight && next < digits.size())
            out += digits[next++];
        else if (c == '0')
            out += '0';
    }
    // A negative number carries its sign in front of the whole text.
    return value < 0 ? "-" + out : out;
}

std::string FormatDateTime(const DateTime& value, std::string_view pattern)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // Pairs are tested before the single 'h'; otherwise "hh" would be read as two hours
        // without their zero. A pair moves on by two characters, a single 'h' or a literal by one.
        if (rest.starts_with("MM")) {
            out += TwoDigits(value.month());
        } else if (rest.starts_with("dd")) {
            out += TwoDigits(value.day());
        } else if (rest.starts_with("yy")) {
            out += TwoDigits(value.year());
        } else if (rest.starts_with("hh")) {
            out += TwoDigits(value.hour());
        } else if (rest.starts_with("mm")) {
            out += TwoDigits(value.minute());
        } else if (rest.starts_with("ss")) {
            out += TwoDigits(value.second());
        } else if (rest.front() == 'h') {
            out += std::to_string(value.hour());
            ++i;
            continue;
        } else {
            out += rest.front();
            ++i;
            continue;
        }
        i += 2;
    }
    return out;
}

long long RoundHalfEven(double value)
{
    // Not-a-number fails every comparison below and would reach the cast, whose result is then
    // undefined.
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it would not convert.
    constexpr double Limit = 9223372036854775808.0;
    if (value >= Limit)
        return std::numeric_limits<long long>::max();
    if (value <= -Limit)
        return std::numeric_limits<long long>::min();
    double whole = std::floor(value);
    const double fraction = value - whole;
    // A half moves up only from an odd floor: 2.5 stays at 2, 3.5 becomes 4, and -2.5 has floor -3
    // and becomes -2. The remainder of a negative odd number is -1, hence the test against 0
    // rather than 1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole >= Limit)
        return std::numeric_limits<long long>::max();
    return static_cast<long long>(whole);
}

std::optional<std::int16_t> ToInt16(double value)
{
    // Tested here as well, because RoundHalfEven would turn it into 0, which looks like a valid
    // result.
    if (std::isnan(value))
        return std::nullopt;
    const long long rounded = RoundHalfEven(value);
    // The range is checked after rounding: 32767.4 fits as 32767, 32767.5 rounds to 32768 and
    // gives nothing, and -32768.5 rounds to -32768 and still fits.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string LTrim(std::string_view text)
{
    // Only the space character is trimmed; a tab stays, unlike in ReadNumber, which skips both.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text)
{
    return LTrim(RTrim(text));
}

std::string PadRight(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, std::min(width, text.size())));
    // The text is at most width long by now, so this can only add blanks.
    out.resize(width, ' ');
    return out;
}

std::string LeftChars(std::string_view text, std::size_t count)
{
    return std::string(text.substr(0, count));
}

std::vector<std::string> SplitLines(std::string_view text, std::size_t maxLines)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Testing start against the size is what keeps a final line end from adding an empty line, and
    // makes an empty text give no lines.
    while (start < text.size() && lines.size() < maxLines) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // CR LF is stepped over as one line end, but LF CR counts as two: "a\n\rb" gives "a", an
        // empty line and "b".
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

bool LinesAtMost(std::string_view text, std::size_t length)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end - start > length)
            return false;
        // One step is enough even after CR LF: the LF left over reads as an empty line, which can
        // never exceed the length.
        start = end + 1;
    }
    return true;
}

long long ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Counted as a magnitude and held at the limit, so a runaway digit string cannot overflow.
    const unsigned long long limit =
        negative ? 0ULL - static_cast<unsigned long long>(std::numeric_limits<long long>::min())
                 : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    unsigned long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // The comparison is made before multiplying, so the product cannot wrap round. With the
        // positive limit ending in 807, a magnitude of 922337203685477580 still accepts a 7 but
        // goes to the limit on an 8. Once there, it stays there for all further digits.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!negative)
        return static_cast<long long>(magnitude);
    // The negative limit is 2^63, which has no positive long long to negate, so the smallest value
    // is returned directly.
    return magnitude == limit ? std::numeric_limits<long long>::min() : -static_cast<long long>(magnitude);
}

} // namespace shell
