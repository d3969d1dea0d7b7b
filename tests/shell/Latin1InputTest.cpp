/*
 * Checks that a line edit guarded by RefuseNonLatin1 keeps its old text and raises one message
 * when given characters outside Latin-1, whether typed or set by code. The fixture guards a box,
 * each case feeds it text, and the recorded dialogs show whether the user was told.
 */
#include "shell/ui/Latin1Input.h"
#include "support/InstalledDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A box that feeds a single-byte file, holding "Anna" in at most 6 characters.
struct Latin1Box : ::testing::Test {
    Latin1Box()
    {
        box.setMaxLength(6);
        box.setText(QStringLiteral("Anna"));
        shell::ui::RefuseNonLatin1(&box, QStringLiteral("Name"));
    }
    // Declared before the box, so it is in place first and destroyed last.
    test_support::InstalledDialogs dialogs;
    QLineEdit box;
};

TEST_F(Latin1Box, RefusesWhatLatin1CannotHoldHoweverItComes)
{
    struct Case {
        const char* how;
        QString text; // typed, or set
        bool typed;
        QString held;
        bool told;
    };
    const Case cases[] = {
        {"typed Cyrillic", QStringLiteral("\u0418"), true, QStringLiteral("Anna"), true},
        {"typed Latin-1", QStringLiteral("\u00e9"), true, QStringLiteral("Anna\u00e9"), false},
        {"typed beyond the length", QStringLiteral("xyz"), true, QStringLiteral("Annaxy"), false},
        {"set Cyrillic", QStringLiteral("\u041f\u0435\u0442\u044f"), false, QStringLiteral("Anna"), true},
        {"set Latin-1", QStringLiteral("Jos\u00e9"), false, QStringLiteral("Jos\u00e9"), false},
    };
    for (const Case& c : cases) {
        // Each case starts from "Anna" with the cursor at its end, so typed characters append:
        // "xyz" has room for two, giving "Annaxy". The record is cleared last, leaving just this
        // case's messages.
        box.setText(QStringLiteral("Anna"));
        box.end(false);
        dialogs.asked.clear();
        if (c.typed) {
            // As the keyboard sends them, one character to a key.
            for (const QChar ch : c.text) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(&box, &press);
            }
        } else
            box.setText(c.text);
        EXPECT_EQ(box.text(), c.held) << c.how;
        // Stops the test on a wrong count, because asked[0] is read next.
        ASSERT_EQ(dialogs.asked.size(), c.told ? 1u : 0u) << c.how;
        if (c.told) {
            EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Name")) << c.how;
            EXPECT_EQ(dialogs.asked[0].text, shell::ui::NonLatin1Refusal()) << c.how;
        }
    }
}

} // namespace
