/*
 * Lays the hundred counts out as a text grid in cell order, so cell 37 becomes the eighth entry of
 * the fourth line.
 */
#include "numberline/model/PartnerCounts.h"

#include "shell/model/Text.h"

namespace numberline {

std::string FormatPartnerCounts(const PartnerCounts& counts)
{
    std::string text;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c)
            text += shell::FormatNumber(counts[10 * r + c], "00 ");
        text += "\r\n";
    }
    return text;
}

} // namespace numberline
