#pragma once

#include "shell/model/AboutBoxSettings.h"
#include "shell/model/Program.h"
#include "shell/model/RulesViewerSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMdiArea;
class QWidget;

namespace shell::ui {

class AboutBox;
class RulesViewer;

// The Help menu's two windows, the rules viewer and the About box, with what each one's closing
// does to the other. The card games open both as child windows of their document area, the
// puzzles as windows of their own.
class HelpWindows : public QObject {
    Q_OBJECT
public:
    // mdiArea: where the card games open both windows as child windows (nullptr in the puzzles);
    // gameWindow: what the About box's OK shows where it brings the game up (the card table /
    // play form).
    HelpWindows(shell::Program program, QWidget* mainWindow, QMdiArea* mdiArea, QWidget* gameWindow,
                QObject* parent = nullptr);

    // The folder the rules file is read from; AppDir() unless set.
    void setFolder(const QString& folder);

    void
    openRules(); // "Game Rules": loads the viewer; while loaded only brings it to the front, never rereads
    void openAbout();             // "About Game": loads the About box or brings it to the front
    QWidget* rulesViewer() const; // nullptr while not loaded
    QWidget* aboutBox() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeWindow(QWidget* form, bool fixedBorder);
    void bringToFront(QWidget* window);
    void keepInsideArea(QWidget* window);
    void placeOverMainWindow(QWidget* window);
    std::vector<shell::PrintedLine> readRules(std::size_t maxLines) const;
    // Forget a window and run its unload handler; returns the window, still to be closed.
    QWidget* detachViewer();
    QWidget* detachAbout();
    void unloadViewer();
    void unloadAbout();
    void pressOk();
    void showGameWindow();

    shell::Program program_;
    const shell::RulesViewerSettings& viewerSettings_;
    const shell::AboutBoxSettings& aboutSettings_;
    QPointer<QWidget> mainWindow_;
    QPointer<QMdiArea> mdiArea_;
    QPointer<QWidget> gameWindow_;
    QString folder_;

    // The forms and the windows that hold them (the same widget outside a document area).
    QPointer<RulesViewer> viewer_;
    QPointer<QWidget> viewerWindow_;
    QPointer<AboutBox> about_;
    QPointer<QWidget> aboutWindow_;
};

} // namespace shell::ui
