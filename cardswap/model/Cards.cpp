#include "cardswap/model/CardTable.h"

#include "shell/model/Text.h"

namespace cardswap {

namespace {

// Two letters per block of 13 pictures: the deck letter, then the suit letter.
constexpr std::string_view BlockLetters = "wVwFwDwHyVyFyDyH";

} // namespace

char DigitOf(CardSetOption option)
{
    return static_cast<char>('0' + static_cast<int>(option));
}

std::optional<CardSetOption> OptionFromDigit(char digit)
{
    if (digit < '0' || digit > '3')
        return std::nullopt;
    return static_cast<CardSetOption>(digit - '0');
}

int SuitBlock(int card)
{
    return ((card - 1) % 52) / 13 + 1;
}

int CardValue(int card)
{
    return (card - 1) % 13 + 1;
}

std::string FaceTag(int picture)
{
    if (picture < 1 || picture > MaxCards)
        return {};
    const std::size_t block = static_cast<std::size_t>((picture - 1) / 13);
    return std::string(BlockLetters.substr(2 * block, 2)) + shell::FormatNumber(CardValue(picture), "00");
}

int LevelCardsFromDigit(char digit)
{
    return digit >= '1' && digit <= '4' ? 13 * (digit - '0') : 52;
}

char LevelDigit(int levelCards)
{
    if (levelCards == 13)
        return '1';
    if (levelCards == 26)
        return '2';
    return '4';
}

std::string SoundOpenCommand(const std::string& appDir)
{
    // The path goes unquoted, as the sound device has always been sent it.
    return "open " + appDir + "SOUND112.WAV" + " type waveaudio alias voice1";
}

} // namespace cardswap
