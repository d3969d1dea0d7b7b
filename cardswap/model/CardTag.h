#pragma once

#include "cardswap/model/CardTable.h"

#include <string>
#include <string_view>

// Reading a CardTag: face tag (deck, suit, two-digit value), then row and column as two digits each.
// A tag too short to hold a part reads as a blank letter or 0, so a card that was never dealt
// matches nothing.
namespace cardswap {

char TagDeck(std::string_view tag);
char TagSuit(std::string_view tag);
int TagValue(std::string_view tag);
int TagRow(std::string_view tag);
int TagColumn(std::string_view tag);

// A face tag followed by the row and column of the table.
std::string MakeCardTag(int picture, int row, int column);

// The slot of the selection that a tag fills (without the image index).
Selection::Slot SlotFromTag(std::string_view tag);

} // namespace cardswap
