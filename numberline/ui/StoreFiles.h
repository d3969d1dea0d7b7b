#pragma once

#include "numberline/model/GameStore.h"

#include <QString>
#include <optional>
#include <string>

namespace numberline::ui {

// "QG.inf" and "HS.pos" in the program folder.
class StoreFiles {
public:
    explicit StoreFiles(const QString& folder);

    // The count "QG.inf" holds: nothing when it is missing, cannot be read or gives no count.
    std::optional<int> readCount() const;
    // Whether "QG.inf" is missing or can be read; one that cannot be read is never written over.
    bool countReadable() const;
    // "HS.pos" with the count, a missing file as an empty store; nothing when the file is there
    // but cannot be read.
    std::optional<GameStore> readStore(std::optional<int> count) const;

    bool writeRecords(const std::string& bytes) const;
    bool writeCount(int count) const;

    QString countPath() const { return folder_ + QStringLiteral("QG.inf"); }
    QString recordsPath() const { return folder_ + QStringLiteral("HS.pos"); }

private:
    QString folder_;
};

} // namespace numberline::ui
