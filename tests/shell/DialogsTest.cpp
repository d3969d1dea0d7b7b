/*
 * Checks yes/no questions, text input and error boxes in two ways: through ScriptedDialogs, which
 * answers from prepared lists and records what was asked, and through the default Dialogs object,
 * which opens real Qt boxes. A real box blocks its caller in its own event loop, so WhenModal has
 * to be called before the box is opened. Its timer then finds the open box, reads it and presses a
 * button, and only after that does the blocked call return an answer to compare. Dialogs::install
 * decides which object Dialogs::current returns to later callers.
 */
#include "shell/ui/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using shell::ui::Dialogs;
using shell::ui::ScriptedDialogs;

namespace {

TEST(ScriptedDialogs, AnswersFromTheScriptThenNoAndCancel)
{
    ScriptedDialogs dialogs;
    // There are two answers for three questions and one for two inputs, so the last call of each
    // kind runs past its list and must get false or an empty string.
    dialogs.yesNoAnswers = {true, false};
    dialogs.inputAnswers = {QStringLiteral("Anna")};

    EXPECT_TRUE(dialogs.askYesNo(nullptr, "T1", "Q1"));
    EXPECT_FALSE(dialogs.askYesNo(nullptr, "T2", "Q2"));
    EXPECT_FALSE(dialogs.askYesNo(nullptr, "T3", "Q3"));
    EXPECT_EQ(dialogs.inputBox(nullptr, "Name?", "Player", "Bob"), "Anna");
    EXPECT_EQ(dialogs.inputBox(nullptr, "Name?", "Player", ""), "");
    dialogs.critical(nullptr, "Error", "Bad file");

    // Each record holds kind, title, text and offered value. For inputBox title and text stand in
    // the other order than in the call, which passes the prompt first.
    const std::vector<std::tuple<QString, QString, QString, QString>> expected{
        {"yesno", "T1", "Q1", ""},        {"yesno", "T2", "Q2", ""},
        {"yesno", "T3", "Q3", ""},        {"input", "Player", "Name?", "Bob"},
        {"input", "Player", "Name?", ""}, {"critical", "Error", "Bad file", ""}};
    // The loop indexes `asked` by the expected count, so a shorter record has to end the test
    // here.
    ASSERT_EQ(dialogs.asked.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& a = dialogs.asked[i];
        EXPECT_EQ(std::tie(a.kind, a.title, a.text, a.offered), expected[i]) << i;
    }
}

TEST(Dialogs, InstallReplacesAndNullRestores)
{
    Dialogs& real = Dialogs::current();
    ScriptedDialogs scripted;
    Dialogs::install(&scripted);
    EXPECT_EQ(&Dialogs::current(), &scripted);
    Dialogs::current().critical(nullptr, "T", "X");
    EXPECT_EQ(scripted.asked.size(), 1u);
    // The scripted object lives on this test's stack, so it must be uninstalled before the test
    // ends, or later tests would reach a dead object through current().
    Dialogs::install(nullptr);
    EXPECT_EQ(&Dialogs::current(), &real);
    EXPECT_NE(&Dialogs::current(), &scripted);
}

// Runs `act` on the modal dialog once it is up, from inside its own loop.
void WhenModal(std::function<void(QWidget*)> act)
{
    // On the heap because it must outlive this function; the callback deletes it once a modal
    // widget is found.
    auto* poll = new QTimer;
    poll->setInterval(5);
    // Both captures are copies, since WhenModal has returned long before the first timeout.
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped first so that `act` runs once, even if it spins the event loop. deleteLater
            // is needed because the timer is still emitting its own signal here.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

struct YesNoCase {
    const char* name;
    QMessageBox::StandardButton press;
    bool answer;
};

void PrintTo(const YesNoCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealYesNo : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(RealYesNo, QuestionBoxWithExactTexts)
{
    QString title, text;
    // Starts at a value the checks below reject, so a callback that never ran cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Capturing locals by reference works because askYesNo blocks below, keeping this frame alive
    // while the callback runs.
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "no message box";
            // Without closing the unexpected widget the blocked call would not return and the test
            // would hang.
            modal->close();
            return;
        }
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(GetParam().press)->click();
    });
    // The blanks at the ends of title and text are deliberate: they must reach the box untrimmed.
    EXPECT_EQ(Dialogs::current().askYesNo(nullptr, "Pellow ", "Save this game?  "), GetParam().answer);
    EXPECT_EQ(title, "Pellow ");
    EXPECT_EQ(text, "Save this game?  ");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RealYesNo,
                         ::testing::Values(YesNoCase{"Yes", QMessageBox::Yes, true},
                                           YesNoCase{"No", QMessageBox::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealDialogs, CriticalHasOkOnly)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "no message box";
            modal->close();
            return;
        }
        icon = box->icon();
        buttons = box->standardButtons();
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    Dialogs::current().critical(nullptr, "Sorvane", "The file is damaged.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(title, "Sorvane");
}

// `typed` is entered whether or not the box is accepted. The cancelled case types "Anna" and still
// expects an empty answer, the same one an accepted empty text gives.
struct InputCase {
    const char* name;
    bool accept;
    QString typed;
    QString answer;
};

void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealInputBox : public ::testing::TestWithParam<InputCase> {};

TEST_P(RealInputBox, PromptTitleOfferAndAnswer)
{
    QString prompt, title, offered;
    WhenModal([&](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        if (!input) {
            ADD_FAILURE() << "no input box";
            modal->close();
            return;
        }
        prompt = input->labelText();
        title = input->windowTitle();
        // Read before setTextValue replaces the offered text.
        offered = input->textValue();
        input->setTextValue(GetParam().typed);
        if (GetParam().accept)
            input->accept();
        else
            input->reject();
    });
    EXPECT_EQ(Dialogs::current().inputBox(nullptr, "Your nick name:", "Player", "Guest"), GetParam().answer);
    EXPECT_EQ(prompt, "Your nick name:");
    EXPECT_EQ(title, "Player");
    EXPECT_EQ(offered, "Guest");
}

INSTANTIATE_TEST_SUITE_P(Answers, RealInputBox,
                         ::testing::Values(InputCase{"TypedAndAccepted", true, "Anna", "Anna"},
                                           InputCase{"EmptyAccepted", true, "", ""},
                                           InputCase{"Cancelled", false, "Anna", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
