#pragma once

#include "lattice/model/LatticeBoard.h"
#include "shell/model/Random.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace lattice {

// Attempt 0 ("Min") and attempt 1 ("Max") colour their pieces and panels (red in the low byte).
inline constexpr std::array<unsigned, 2> AttemptColour{0xC00000, 0x0040C0};
inline constexpr unsigned ProhibitedColour = 0x0000FF;
inline constexpr unsigned TargetColour = 0xFFFF00;

// What the four controls of one point show.
struct PointState {
    bool markerShown = false; // Shape1, the step marker
    bool discShown = false;   // Shape2, a piece or a prohibited nozzle's red disc
    bool markShown = false;   // Shape3, the target mark
    bool labelShown = false;  // Label1, the move number
    std::string caption;      // of Label1
    unsigned colour = 0;      // of the piece and the label's back
};

// One board in play: the path over its nozzles, the marks and the move lists of both attempts.
class LatticeGame {
public:
    LatticeGame(LatticeBoard board, int selectedAttempt);

    const LatticeBoard& board() const { return board_; }
    const PointState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    int moveCount() const { return moveCount_; }
    int initialCell() const { return initialCell_; }
    bool awaitingInitialPick() const { return awaitInitialPick_; }
    int selectedAttempt() const { return selected_; }
    // List1(attempt): the point of every move taken, in order.
    const std::vector<int>& moves(int attempt) const { return moves_[static_cast<std::size_t>(attempt)]; }

    // Called when a move marks nothing: the attempt is over.
    void setGameOverHook(std::function<void()> hook) { gameOver_ = std::move(hook); }

    // New: draw the initial nozzle, column int(r * 4N) - 2N, then row int(r * 2N) - N, until it
    // is a free nozzle of the board. When no nozzle that can be drawn is free, the player picks.
    void chooseRandomInitial(shell::RandomSource& random);
    // Open: the first saved move marked as the initial nozzle.
    void markInitial(int index);
    // Open under "Wished Initial ChessPiece ": the player picks, the saved initial stays.
    void awaitInitialPick(int savedInitial);
    // Open of a game without moves: nothing marked, the saved initial kept.
    void keepInitial(int savedInitial) { initialCell_ = savedInitial; }

    // A board click at a lattice position; differentColours: "Different ChessPieces Color".
    void click(LatticePos pos, bool differentColours);
    // A replay step with a saved move: taken when marked, and always as the first move.
    void replay(int index, bool differentColours);
    // Original Position: every used point put back, the initial nozzle marked again, count 0.
    void originalPosition();
    // The switch to attempt i: its move list emptied and, with an initial nozzle, the board put back.
    void switchAttempt(int attempt);
    void clearMoves(int attempt) { moves_[static_cast<std::size_t>(attempt)].clear(); }

    // The points whose controls changed since the last call, each once.
    std::vector<int> takeChanged();

private:
    PointState& edit(int index);
    void mark(int index);
    bool isFree(int index) const;
    void take(int index, bool differentColours);
    void reflexM(LatticePos pos, int distance);
    int reflex1(int column, int row);

    LatticeBoard board_;
    std::vector<PointState> states_;
    int moveCount_ = 0;
    int initialCell_ = 0;
    bool awaitInitialPick_ = false;
    int selected_ = 0;
    std::array<std::vector<int>, 2> moves_;
    std::function<void()> gameOver_;
    std::vector<int> changed_;
    std::vector<bool> isChanged_;
};

} // namespace lattice
