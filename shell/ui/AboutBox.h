#pragma once

#include "shell/model/AboutBoxSettings.h"
#include "shell/model/Program.h"

#include <QWidget>

class QPushButton;

namespace shell::ui {

// The About box form: the pictures, the title and version, the description and OK. What OK
// does is the controller's business (HelpWindows); Enter and Escape press OK.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox(shell::Program program, QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }

signals:
    void okClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* ok_;
};

} // namespace shell::ui
