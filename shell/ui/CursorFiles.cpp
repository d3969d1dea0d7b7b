/*
 * Loads a pointer in two steps, the hotspot through ReadCursorHotspot and the picture through Qt's
 * image reader, and falls back to the arrow if either fails.
 */
#include "shell/ui/CursorFiles.h"

#include "shell/model/CursorFile.h"
#include "shell/ui/Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

namespace shell::ui {

QCursor LoadCursorFile(const QString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path, MaxCursorFileBytes);
    if (!bytes)
        return QCursor(Qt::ArrowCursor);
    const std::optional<CursorHotspot> hotspot = ReadCursorHotspot(*bytes);
    if (!hotspot)
        return QCursor(Qt::ArrowCursor);

    // Qt's icon plugin decodes the picture of a cursor file as well.
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    // Neither the byte array nor the buffer copies the file's contents, so bytes must outlive the
    // reading.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "cur");
    const QImage image = reader.read();
    // A hotspot must lie inside the decoded picture: in one 32 wide, x may be 31 at most.
    if (image.isNull() || hotspot->x >= image.width() || hotspot->y >= image.height())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(image), hotspot->x, hotspot->y);
}

} // namespace shell::ui
