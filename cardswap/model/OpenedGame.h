#pragma once

#include "cardswap/model/CardTable.h"
#include "cardswap/model/HistoryRecord.h"

#include <string>

// Between the game on the table and a history record: what Save As stores, and what a row chosen
// in the Open list sets before the deal.
namespace cardswap {

// The digit of column 105: pellow the card-set option of the table (none before the first game),
// murrel the level digit of LevelCards, pellowone none.
std::optional<char> StoredDigit(Edition edition, const CardTableState& state);

StoredGame StoredGameOf(Edition edition, const CardTableState& state, std::string author,
                        shell::DateTime now);

// Layout, CardCount and DealMode opened; pellow also TableOption from the digit ("0" to "3", any
// other character no option), murrel LevelCards from the level digit.
void ApplyOpenedRecord(CardTableState& state, const HistoryRecord& record, Edition edition);

} // namespace cardswap
