#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <cstddef>

class QWidget;

namespace shell::ui {

// The program's help file, shown when the player presses F1: a window captioned with the file's
// name that shows the file as read-only text, or a line saying that it cannot be read. One
// window per program; F1 again brings it to the front.
class HelpFile : public QObject {
    Q_OBJECT
public:
    // A help text is some pages long; a file of more than a megabyte is none, and would hold the
    // window up while it is laid out.
    static constexpr std::size_t MaxBytes = 1 << 20;

    // F1 anywhere in the program shows the file at path.
    HelpFile(QWidget* mainWindow, const QString& path);

    void showContents();
    QPlainTextEdit* window() const { return window_; }

private:
    QPointer<QWidget> mainWindow_;
    QString path_;
    QPointer<QPlainTextEdit> window_;
};

} // namespace shell::ui
