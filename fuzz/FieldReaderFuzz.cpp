// Any bytes at all: the field reader, the line splitter and the number reader must neither read out
// of bounds nor overflow.
#include "shell/model/FieldReader.h"
#include "shell/model/Text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    shell::FieldReader fields(text);
    std::size_t count = 0;
    while (!fields.atEnd()) {
        const std::string field = fields.next();
        // Every field but an empty one uses up at least one byte, so there are never more of them.
        if (++count > size + 1)
            __builtin_trap();
        (void)shell::ReadNumber(field);
    }
    (void)fields.next();

    shell::FieldReader numbers(text);
    while (!numbers.atEnd())
        (void)numbers.nextNumber();

    for (const std::string& line : shell::SplitLines(text))
        (void)shell::ReadNumber(line);
    (void)shell::ReadNumber(text);
    return 0;
}
