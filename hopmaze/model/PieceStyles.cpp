#include "hopmaze/model/PieceStyles.h"

namespace hopmaze {

namespace {

constexpr unsigned White = 0xFFFFFF;
constexpr unsigned LightOrange = 0x80C0FF;
constexpr unsigned Silver = 0xC0C0C0;
constexpr unsigned WindowFrame = 0x80000006;

constexpr PieceStyle Arial(unsigned text)
{
    return {White, text, "Arial", 14.25, true, false, false};
}
constexpr PieceStyle Times(unsigned text)
{
    return {LightOrange, text, "Times New Roman", 14.25, true, true, false};
}
constexpr PieceStyle Narrow(unsigned text)
{
    return {Silver, text, "Arial Narrow", 12, true, false, true};
}

// Three looks (white Arial, light orange Times italic, silver underlined Arial Narrow); within
// each look the number's colour tells the families apart.
constexpr std::array<PieceStyle, StyleCount> Styles = {
    Arial(0x0000FF),  Times(0x0000FF),  Arial(0x0080FF),     Times(0x004080),
    Arial(0xC00000),  Times(0xC00000),  Arial(0x008000),     Times(0x808000),
    Arial(0xC000C0),  Times(0xC000C0),  Narrow(WindowFrame), Narrow(0x008000),
    Narrow(0x0000FF), Narrow(0xC00000), Narrow(0x80FFFF),    Narrow(0xFF00FF),
};

} // namespace

const std::array<PieceStyle, StyleCount>& LabelC()
{
    return Styles;
}

} // namespace hopmaze
