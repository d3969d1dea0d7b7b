/*
 * Routes the blocking dialogs through one replaceable object. Callers ask Dialogs::current(),
 * which gives the installed object or else the real message boxes; ScriptedDialogs records each
 * request and answers from its queues without blocking.
 */
#include "shell/ui/Dialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace shell::ui {

namespace {

class RealDialogs : public Dialogs {
public:
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }

    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& offered) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, offered, &ok);
        // Cancel and an OK on an empty line both give an empty text, so callers should treat the
        // two alike.
        return ok ? text : QString();
    }
};

// Not owned: whoever installs an object must keep it alive until another one or nullptr takes its
// place.
Dialogs* installed = nullptr;

} // namespace

Dialogs& Dialogs::current()
{
    static RealDialogs real;
    return installed ? *installed : real;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed = dialogs;
}

bool ScriptedDialogs::askYesNo(QWidget*, const QString& title, const QString& text)
{
    // Recorded before the script is looked at, so a question that finds no answer left is still
    // remembered.
    asked.push_back({QStringLiteral("yesno"), title, text, QString()});
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::critical(QWidget*, const QString& title, const QString& text)
{
    asked.push_back({QStringLiteral("critical"), title, text, QString()});
}

QString ScriptedDialogs::inputBox(QWidget*, const QString& prompt, const QString& title,
                                  const QString& offered)
{
    // The prompt is stored as the entry's text, after the title, the reverse of the parameter
    // order.
    asked.push_back({QStringLiteral("input"), title, prompt, offered});
    if (inputAnswers.empty())
        return QString();
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

} // namespace shell::ui
