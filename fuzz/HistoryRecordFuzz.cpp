// Any bytes as a history file of every edition: reading must neither crash nor accept a record
// that does not write back as itself, and the list rows always keep their 85 columns.
#include "cardswap/model/HistoryRecord.h"
#include "cardswap/model/OpenedGame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A record every edition reads, cards 1..104 in order; the input also edits a copy of it, so that
// the reader is tried near its valid lines and not only on noise.
std::string ValidLine()
{
    cardswap::StoredGame game;
    game.digit = '2';
    for (int k = 1; k <= cardswap::MaxCards; ++k)
        game.layout[k] = k;
    return cardswap::FormatRecord(cardswap::NewRecord("seed", game), cardswap::Edition::Pellow);
}

void Check(const std::vector<std::string>& lines);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(cardswap::HistoryLines(bytes));

    // Every three bytes: a column and the character to put there; pellowone's records are one
    // shorter, so the copy is tried both ways.
    static const std::string valid = ValidLine();
    std::string edited = valid;
    for (std::size_t i = 0; i + 2 < size; i += 3)
        edited[(static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % edited.size()] =
            static_cast<char>(data[i + 2]);
    Check(cardswap::HistoryLines(edited));
    Check(cardswap::HistoryLines(edited.substr(0, 104) + edited.substr(105)));
    return 0;
}

namespace {

void Check(const std::vector<std::string>& lines)
{
    for (cardswap::Edition edition :
         {cardswap::Edition::Pellow, cardswap::Edition::PellowOne, cardswap::Edition::Murrel}) {
        const std::vector<cardswap::StoredRecord> stored = cardswap::ReadRecords(lines, edition);
        std::vector<cardswap::HistoryRecord> records;
        for (const cardswap::StoredRecord& s : stored) {
            if (s.line >= lines.size())
                __builtin_trap();
            const std::string back = cardswap::FormatRecord(s.record, edition);
            // The two blank columns are not read, so the line itself need not come back.
            if (back.size() != lines[s.line].size() || cardswap::ParseRecord(back, edition) != s.record ||
                !cardswap::IsDealableLayout(s.record.layout, edition))
                __builtin_trap();
            cardswap::CardTableState state;
            cardswap::ApplyOpenedRecord(state, s.record, edition);
            if (state.CardCount != 52 && state.CardCount != 104)
                __builtin_trap();
            if (state.LevelCards < 13 || state.LevelCards > 52)
                __builtin_trap();
            records.push_back(s.record);
        }
        for (const std::string& row : cardswap::ListRows(records))
            if (row.size() != 85)
                __builtin_trap();
        if (!stored.empty()) {
            const std::vector<std::size_t> same =
                cardswap::FindDuplicates(stored, stored.front().record.identifier);
            const std::string composed =
                cardswap::ComposeHistory(lines, same, stored.front().record, edition);
            if (cardswap::HistoryLines(composed).size() != lines.size() - same.size() + 1)
                __builtin_trap();
        }
    }
}

} // namespace
