#pragma once

#include "shell/model/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The runtime's text conventions, in one place. All text is single-byte (Latin-1).
namespace shell {

// A number as the programs write it to their text files: "-" or a blank, the digits, one blank.
std::string PrintNumber(long long value);

// Numeric Format patterns such as "###0", "0000", "    0000", "0000   ", "##0", "##", "00 ".
// '0' is a digit that is always shown, '#' a digit shown only when the number needs it; every other
// character stands as it is. A number longer than the pattern keeps all its digits; "##" shows 0 as
// nothing. A negative number gets its minus sign in front of the whole text ("-    0012"). An empty
// pattern shows the plain number.
std::string FormatNumber(long long value, std::string_view pattern);

// Date and time patterns such as "MM/dd/yy", "hh:mm:ss", " h:mm:ss", "MMddyy_hhmm": MM month,
// dd day, yy year, hh hour (00-23), h hour without its zero, mm minute, ss second; everything
// else stands as it is (a single M, d, y, m or s too). Capital MM is the month and small mm the
// minute. An elapsed time shows its hours of the day: they start again at 0 after 24 hours, and a
// negative difference counts back from midnight.
std::string FormatDateTime(const DateTime& value, std::string_view pattern);

// The "nearest integer" of the runtime: a half goes to the even neighbour. Values beyond the range
// of long long are held at its limits; not-a-number gives 0.
long long RoundHalfEven(double value);

// Conversion to a 16-bit integer with rounding half to even; empty when the rounded value lies
// outside -32768..32767 (or is not a number).
std::optional<std::int16_t> ToInt16(double value);

// Blanks only, as the runtime trims.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Pads with blanks to width, or cuts to it.
std::string PadRight(std::string_view text, std::size_t width);

// At most the first count characters.
std::string LeftChars(std::string_view text, std::size_t count);

// Lines ended by CR LF, LF or CR; a final line end starts no further line.
// At most maxLines of them when given: the rest of the text is not looked at.
std::vector<std::string> SplitLines(std::string_view text, std::size_t maxLines = SIZE_MAX);

// Whether no line of the text (ended as SplitLines ends them) is longer than length.
bool LinesAtMost(std::string_view text, std::size_t length);

// The number at the start of a text: blanks around it are skipped, an optional sign, then digits;
// reading stops at anything else. No digits read as 0; a number beyond long long is held at its
// limit.
long long ReadNumber(std::string_view text);

} // namespace shell
