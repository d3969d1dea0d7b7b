/*
 * Tests one group of same-coloured circles for completion, cheapest rules first. The buffer is
 * sorted only if the sum and pair rules both fail.
 */
#include "numberline/model/LineGroup.h"

#include <utility>

namespace numberline {

bool GroupCompleted(LineBuf& buf)
{
    // The count test matters: a lone 10, or an empty group with sum 0, would pass otherwise.
    if (buf.count > 1 && buf.sum % 10 == 0)
        return true;
    if (buf.count == 2 && buf.numbers[0] == buf.numbers[1])
        return true;
    if (buf.count < 2)
        return false;
    for (std::size_t a = 0; a + 1 < static_cast<std::size_t>(buf.count); ++a) {
        for (std::size_t b = a + 1; b < static_cast<std::size_t>(buf.count); ++b) {
            if (buf.numbers[b] < buf.numbers[a]) {
                std::swap(buf.numbers[a], buf.numbers[b]);
                std::swap(buf.cells[a], buf.cells[b]);
            }
        }
    }
    // 4, 2, 3 sorts to 2, 3, 4 and passes; 3, 4, 4 fails on the repeat.
    for (std::size_t a = 0; a + 1 < static_cast<std::size_t>(buf.count); ++a)
        if (buf.numbers[a + 1] != buf.numbers[a] + 1)
            return false;
    return true;
}

} // namespace numberline
