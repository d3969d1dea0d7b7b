#pragma once

#include "numberline/model/Variant.h"

#include <QGroupBox>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace numberline::ui {

// "Select Game ID" for Open Game, Frame2: the list Combo1 with OK and Cancel, Command3(0) and (1).
// OpenWait is 1 while it waits, 0 after OK, -1 after Cancel and 2 once the window closes;
// OpenChoice is the record picked, from 1. OK takes clicks only once an item is picked.
class OpenPanel : public QGroupBox {
    Q_OBJECT
public:
    OpenPanel(Variant variant, QWidget* parent);

    // Lists the stored identifiers, shows the panel and waits; finished() tells the answer.
    void start(const QStringList& identifiers);
    bool waiting() const { return waiting_; }
    int openWait() const { return openWait_; }
    int openChoice() const { return openChoice_; }

    void windowClosing();

signals:
    void finished(int openWait, int openChoice);

private:
    void end(int openWait);

    int openWait_ = 0;
    int openChoice_ = 0;
    bool waiting_ = false;
    QComboBox* combo1_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace numberline::ui
