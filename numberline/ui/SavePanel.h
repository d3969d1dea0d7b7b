#pragma once

#include "numberline/model/Variant.h"
#include "shell/model/DateTime.h"

#include <QGroupBox>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace numberline::ui {

// "Type Game ID", Frame1: the identifier box Text8 with OK and Cancel, Command2(0) and (1), and
// Command4, which lies beyond the right edge and fills in the default identifier. SaveWait is 1
// while the panel waits, 0 after OK and -1 after Cancel or the window closing. OK with a blank box
// keeps waiting, and the first character other than a blank typed after it ends the wait as OK.
class SavePanel : public QGroupBox {
    Q_OBJECT
public:
    SavePanel(Variant variant, std::function<shell::DateTime()> now, QWidget* parent);

    // Shows the panel with the default identifier and waits; finished() tells the answer.
    void start();
    bool waiting() const { return waiting_; }
    int saveWait() const { return saveWait_; }

    // The Unload handler's part: a waiting panel ends as cancelled.
    void windowClosing();

signals:
    // The identifier box's text, as it stands, when saveWait is 0.
    void finished(int saveWait, const QString& typed);

private:
    void pressCommand2(int index);
    void fillDefault(); // Command4
    void endIfAnswered();

    std::function<shell::DateTime()> now_;
    int saveWait_ = 0;
    bool waiting_ = false;
    QLineEdit* text8_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* command4_;
};

} // namespace numberline::ui
