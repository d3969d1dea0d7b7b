/*
 * Reads the clock once for both date and time, so that midnight cannot fall between the two.
 */
#include "shell/ui/LocalTime.h"

#include <QDateTime>

namespace shell::ui {

shell::DateTime LocalNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return shell::DateTime::FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

} // namespace shell::ui
