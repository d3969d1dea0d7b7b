/*
 * Builds and reads the fixed-position text that ties a card image to its face and table place.
 * SlotFromTag gathers the parts that MouseOver compares with the selection, leaving the image
 * index unset.
 */
#include "cardswap/model/CardTag.h"

#include "shell/model/Text.h"

namespace cardswap {

namespace {

char CharAt(std::string_view tag, std::size_t index)
{
    // The length test comes first because substr throws when its start lies beyond the end.
    return index < tag.size() ? tag[index] : ' ';
}

int TwoDigitsAt(std::string_view tag, std::size_t index)
{
    return index + 2 <= tag.size() ? static_cast<int>(shell::ReadNumber(tag.substr(index, 2))) : 0;
}

std::string TwoDigits(int value)
{
    return shell::FormatNumber(value, "00");
}

} // namespace

char TagDeck(std::string_view tag)
{
    return CharAt(tag, 0);
}
char TagSuit(std::string_view tag)
{
    return CharAt(tag, 1);
}
int TagValue(std::string_view tag)
{
    return TwoDigitsAt(tag, 2);
}
int TagRow(std::string_view tag)
{
    return TwoDigitsAt(tag, 4);
}
int TagColumn(std::string_view tag)
{
    return TwoDigitsAt(tag, 6);
}

std::string MakeCardTag(int picture, int row, int column)
{
    // Picture 27 at row 3, column 5 gives "wF01" + "03" + "05", so the row starts at index 4.
    return FaceTag(picture) + TwoDigits(row) + TwoDigits(column);
}

Selection::Slot SlotFromTag(std::string_view tag)
{
    Selection::Slot slot;
    slot.suit = TagSuit(tag);
    slot.value = TagValue(tag);
    slot.row = TagRow(tag);
    slot.column = TagColumn(tag);
    return slot;
}

} // namespace cardswap
