/*
 * Shows a text file in a read-only window on F1. The file is read only when no such window is
 * open, so closing it and pressing F1 again picks up a changed file.
 */
#include "shell/ui/HelpFile.h"

#include "shell/ui/Files.h"
#include "shell/ui/ScreenFit.h"
#include "shell/ui/Twips.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QShortcut>

namespace shell::ui {

HelpFile::HelpFile(QWidget* mainWindow, const QString& path)
    : QObject(mainWindow)
    , mainWindow_(mainWindow)
    , path_(path)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
    // The default context would leave F1 dead while another of the program's windows is active.
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &HelpFile::showContents);
}

void HelpFile::showContents()
{
    if (!window_) {
        const QString name = QFileInfo(path_).fileName();
        auto* text = new QPlainTextEdit(mainWindow_);
        text->setObjectName(QStringLiteral("HelpFile"));
        // Without this flag the parent would hold the text inside itself.
        text->setWindowFlags(Qt::Window);
        // Deletion on close clears window_, so the next call builds anew.
        text->setAttribute(Qt::WA_DeleteOnClose);
        text->setWindowTitle(name);
        text->setReadOnly(true);
        text->setFont(WidgetFont(QStringLiteral("Courier New"), 10));
        // A file over MaxBytes gives nothing, as a missing one does; an empty file gives an empty
        // text.
        const std::optional<std::string> bytes = ReadFileBytes(path_, MaxBytes);
        text->setPlainText(bytes ? FromLatin1(*bytes)
                                 : QStringLiteral("The help file %1 cannot be read.").arg(path_));
        text->resize(SizeOnScreen(text, QSize(Px(9000), Px(7500))));
        CentreWindow(text, mainWindow_->frameGeometry());
        window_ = text;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace shell::ui
