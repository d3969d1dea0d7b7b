#pragma once

namespace chipchain {

// The size of a game: 0 for all four from start-up until Options or Open sets them.
struct GameParameters {
    int Rows = 0;
    int Cols = 0;
    int Colors = 0;
    int Chips = 0;

    int cells() const { return Rows > 0 && Cols > 0 ? Rows * Cols : 0; }
    friend bool operator==(const GameParameters&, const GameParameters&) = default;
};

} // namespace chipchain
