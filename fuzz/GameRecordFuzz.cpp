// Any bytes as "QG.inf" and as "HS.pos": the count stays in range and writes back as itself, only
// whole records are listed, a record opens only as a real deal order, and such a board saves
// back to a record that opens to the same board; the store's changes keep its records whole.
#include "numberline/model/BoardEncoding.h"
#include "numberline/model/GameRecord.h"
#include "numberline/model/GameStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void CheckRecord(const numberline::GameRecord& record)
{
    Check(numberline::ParseGameRecord(numberline::FormatGameRecord(record)) == record);
    const auto order = numberline::DealOrderOf(record);
    if (!order)
        return;
    for (numberline::Variant variant : {numberline::Variant::Sorvane, numberline::Variant::FreeSorvane}) {
        numberline::Board board;
        board.colour(*order, variant);
        const auto again = numberline::DealOrderOf(numberline::EncodeBoard(record.identifier, board));
        Check(again.has_value());
        numberline::Board reopened;
        reopened.colour(*again, variant);
        for (std::size_t i = 0; i < board.cells.size(); ++i)
            Check(reopened.cells[i].color == board.cells[i].color &&
                  reopened.cells[i].number == board.cells[i].number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    if (const std::optional<int> count = numberline::ParseGameCount(bytes)) {
        Check(*count >= 0 && *count <= numberline::MaxStoredGames);
        Check(numberline::ParseGameCount(numberline::FormatGameCount(*count)) == count);
    }

    // The first two bytes also serve as a count, so that the store is tried with counts that match
    // and with counts beyond what the bytes hold.
    const int given = size > 1 ? data[0] | data[1] << 8 : 0;
    const numberline::GameStore store(bytes, given);
    Check(store.count() >= 0 && static_cast<std::size_t>(store.count()) * numberline::RecordSize <= size);
    Check(store.count() ==
          std::min({given, static_cast<int>(size / numberline::RecordSize), numberline::MaxStoredGames}));
    Check(store.identifiers().size() == static_cast<std::size_t>(store.count()));
    for (int k = 1; k <= store.count(); ++k)
        CheckRecord(store.record(k));
    if (store.count() > 0) {
        Check(store.deleted(1).size() == size);
        Check(store.renamed(store.count(), bytes.substr(0, 20)).size() == size);
        const numberline::GameStore grown(store.added(store.record(1)), store.count() + 1);
        Check(grown.count() == store.count() + 1 && grown.record(grown.count()) == store.record(1));
    }

    // A board of the plain deal, its cells exchanged two by two as the input says: every such
    // record is a deal order, so the encoding is tried on boards of every shape.
    numberline::Board board;
    board.colour(numberline::IdentityDealOrder(), numberline::Variant::Sorvane);
    numberline::GameRecord record = numberline::EncodeBoard("fuzz", board);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        std::swap(record.cellBytes[data[i] % record.cellBytes.size()],
                  record.cellBytes[data[i + 1] % record.cellBytes.size()]);
    CheckRecord(record);
    return 0;
}
