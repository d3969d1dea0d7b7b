/*
 * Carries a game between the table state and a history record, in both directions. StoredGameOf
 * takes a snapshot, with StoredDigit reducing the edition's own setting to one character;
 * ApplyOpenedRecord turns that character back into the setting and restores the layout. Score and
 * time are stored but not put back here.
 */
#include "cardswap/model/OpenedGame.h"

#include <algorithm>

namespace cardswap {

std::optional<char> StoredDigit(Edition edition, const CardTableState& state)
{
    switch (edition) {
    case Edition::Pellow:
        if (state.TableOption)
            return DigitOf(*state.TableOption);
        return std::nullopt;
    case Edition::PellowOne:
        return std::nullopt;
    case Edition::Murrel:
        return LevelDigit(state.LevelCards);
    }
    return std::nullopt;
}

StoredGame StoredGameOf(Edition edition, const CardTableState& state, std::string author, shell::DateTime now)
{
    StoredGame game;
    game.digit = StoredDigit(edition, state);
    game.layout = state.Layout;
    game.score = state.Score;
    // The clock runs on after a win; a won game keeps the time it was won in.
    game.elapsed = state.WonTime.value_or(state.ElapsedTime);
    game.author = std::move(author);
    game.now = now;
    return game;
}

void ApplyOpenedRecord(CardTableState& state, const HistoryRecord& record, Edition edition)
{
    state.Layout = record.layout;
    state.dealMode = DealMode::Opened;
    // Index 0 is left out of the search; a 0 in any later slot means one pack, so pellow counts 52
    // cards, not 104.
    const bool onePack =
        std::any_of(record.layout.begin() + 1, record.layout.end(), [](int card) { return card == 0; });
    switch (edition) {
    case Edition::Pellow:
        state.TableOption = record.digit ? OptionFromDigit(*record.digit) : std::nullopt;
        state.CardCount = onePack ? 52 : 104;
        break;
    case Edition::PellowOne:
        state.CardCount = MaxCards;
        break;
    case Edition::Murrel:
        state.CardCount = MaxCards;
        // A record without a digit is looked up as a blank.
        state.LevelCards = LevelCardsFromDigit(record.digit.value_or(' '));
        break;
    }
}

} // namespace cardswap
