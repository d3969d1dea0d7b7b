#pragma once

#include "shell/ui/ChooserVariant.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QListWidget;
class QPushButton;
class QWidget;

namespace shell::ui {

// The chooser's answer, with the values its callers test: 1 while the calling command waits, 0
// after OK, 2 after Cancel.
enum class ChooserCode { Ok = 0, Waiting = 1, Cancel = 2 };

class ChooserWindow;

// The saved-game chooser frmDriveDirFile: a small frameless window, not in the task bar, that lists
// the saved games of the variant's folder by name and hands back the one the player picks. The
// calling command does not spin: it calls load() and goes on in a handler of answered(), with the
// window unloaded by then. Menus stay usable meanwhile.
class SavedGameChooser : public QObject {
    Q_OBJECT
public:
    // appDir: the program's folder with a trailing separator. mainWindow owns the chooser; its
    // closing ends a wait as Cancel.
    SavedGameChooser(ChooserVariant variant, const QString& appDir, QWidget* mainWindow);
    ~SavedGameChooser() override;

    // Loads and fills the window, brings it to the front and waits (ChooserCode 1). While it
    // already waits it only comes to the front again, and the answer is false.
    bool load();

    ChooserCode chooserCode() const { return code_; }
    bool waiting() const { return code_ == ChooserCode::Waiting; }
    const ChooserVariant& variant() const { return variant_; }
    // frmDriveDirFile while it is loaded, else nullptr.
    QWidget* window() const;

signals:
    // The wait is over: Ok with the line chosen as it is listed, or Cancel with an empty name.
    void answered(shell::ui::ChooserCode code, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(int index); // Command1(index)
    void place();
    void unload();

    ChooserVariant variant_;
    QString folder_;
    QWidget* mainWindow_;
    ChooserCode code_ = ChooserCode::Ok; // as the program starts, before any wait
    QPointer<ChooserWindow> window_;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace shell::ui
