#pragma once

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace shell::ui {

// Every blocking dialog a game shows goes through here, so that tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Yes/No with a question-mark icon; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // A critical message with OK.
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // The modal input box: prompt, title and offered text; Cancel answers an empty text.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& offered) = 0;

    // The dialogs in use: the real ones unless a test installed its own (nullptr restores them).
    static Dialogs& current();
    static void install(Dialogs* dialogs);
};

// Answers from a script and remembers what was asked.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString kind; // "yesno", "critical" or "input"
        QString title;
        QString text;    // the message, or the input box's prompt
        QString offered; // the input box's offered text
    };

    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& offered) override;

    std::deque<bool> yesNoAnswers;    // an empty script answers No
    std::deque<QString> inputAnswers; // an empty script answers Cancel
    std::vector<Asked> asked;
};

} // namespace shell::ui
