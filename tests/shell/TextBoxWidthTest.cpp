#include "shell/ui/TextBoxWidth.h"
#include "shell/ui/Twips.h"
#include "support/WholeText.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A box given the width asked for shows the whole of its text, framed or not; a few
// pixels less would scroll it.
TEST(TextBoxWidth, IsWhatTheWholeTextNeeds)
{
    for (const bool framed : {true, false}) {
        for (const QString& text :
             {QStringLiteral("9 of 9"), QStringLiteral("120 of 120"), QStringLiteral("32767 of 32767")}) {
            QLineEdit box(text);
            box.setFrame(framed);
            box.setReadOnly(true);
            box.setAlignment(Qt::AlignCenter);
            box.setFont(shell::ui::WidgetFont(QStringLiteral("Courier New"), 8.25, true));
            box.resize(shell::ui::TextBoxWidth(&box), 21);
            EXPECT_TRUE(test_support::ShowsWholeText(&box)) << text.toStdString() << framed;
            box.resize(box.width() - 3, 21);
            EXPECT_FALSE(test_support::ShowsWholeText(&box)) << text.toStdString() << framed;
        }
    }
}

} // namespace
