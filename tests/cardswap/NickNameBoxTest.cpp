#include "cardswap/ui/NickNameBox.h"
#include "shell/ui/Files.h"
#include "shell/ui/Twips.h"
#include "support/FileBytes.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using cardswap::ui::NickNameBox;

class NickNameBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        appDir = dir.path() + QLatin1Char('/');
        form.show();
    }
    void writePlayers(const std::string& bytes)
    {
        ASSERT_TRUE(shell::ui::WriteFileAtomically(appDir + "Players.cmb", bytes));
    }
    std::string players() const
    {
        return test_support::FileBytes(appDir + "Players.cmb").value_or("<missing>");
    }
    static QStringList items(const QComboBox* combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }
    void type(NickNameBox& box, const QString& text)
    {
        box.combo()->lineEdit()->clear();
        QTest::keyClicks(box.combo()->lineEdit(), text);
    }

    QTemporaryDir dir;
    QString appDir;
    QWidget form;
};

TEST_F(NickNameBoxTest, ReadsTheListAndTheCurrentPlayerAtLoad)
{
    writePlayers("Bob,  0 \r\nanna,  1 \r\nCy, 2\r\n");
    NickNameBox box(appDir, &form);
    EXPECT_EQ(box.objectName(), "Frame4");
    EXPECT_EQ(box.title(), "Your Nick Name");
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(box.combo()->isEditable());
    EXPECT_EQ(box.combo()->objectName(), "Combo1");
    // Sorted without regard to case; by character code "anna" would come last.
    EXPECT_EQ(items(box.combo()), (QStringList{"anna", "Bob", "Cy"}));
    EXPECT_EQ(box.currentPlayer(), "Bob");
    EXPECT_EQ(box.combo()->itemData(2).toLongLong(), 2);
}

TEST_F(NickNameBoxTest, MissingOrEmptyFileGivesNoPlayers)
{
    // The first pass has no file, the second an empty one; both must leave an empty file behind.
    for (bool present : {false, true}) {
        if (present)
            writePlayers("");
        NickNameBox box(appDir, &form);
        EXPECT_EQ(box.combo()->count(), 0);
        EXPECT_EQ(box.currentPlayer(), "");
        ASSERT_TRUE(box.writePlayers());
        EXPECT_EQ(players(), "");
    }
}

TEST_F(NickNameBoxTest, AcceptingNamesAndWritingAtUnload)
{
    writePlayers("Anna,  0 \r\nBob,  1 \r\n");
    NickNameBox box(appDir, &form);
    box.showBox();
    EXPECT_TRUE(box.isVisible());

    type(box, "   ");
    QTest::mouseClick(box.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_TRUE(box.isVisible()); // an empty name keeps the box open

    type(box, "  Ben Ola ");
    QTest::mouseClick(box.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    // The list takes the name without its outer blanks but keeps the inner one.
    EXPECT_EQ(items(box.combo()), (QStringList{"Anna", "Ben Ola", "Bob"}));
    EXPECT_EQ(box.currentPlayer(), "  Ben Ola "); // the field keeps what was typed

    box.showBox();
    type(box, "Bob");
    box.pressOk();
    EXPECT_EQ(items(box.combo()), (QStringList{"Anna", "Ben Ola", "Bob"}));
    ASSERT_TRUE(box.writePlayers());
    // Bob, chosen last, gets 0; the others get their place in the list, so Anna's 0 becomes 1.
    EXPECT_EQ(players(), "Anna,  1 \r\nBen Ola,  2 \r\nBob,  0 \r\n");

    NickNameBox nextRun(appDir, &form);
    EXPECT_EQ(nextRun.currentPlayer(), "Bob");
}

TEST_F(NickNameBoxTest, TheFirstNameIntoAnEmptyListKeepsTheTypedText)
{
    NickNameBox box(appDir, &form);
    box.showBox();
    type(box, " Zoe ");
    box.pressOk();
    EXPECT_EQ(items(box.combo()), QStringList{"Zoe"});
    EXPECT_EQ(box.currentPlayer(), " Zoe ");
    ASSERT_TRUE(box.writePlayers());
    // No row carries 0 here: the only name gets its place, 1, while the field still holds the
    // blanks.
    EXPECT_EQ(players(), "Zoe,  1 \r\n");
}

// The box lies over the cards of the table: beside its controls it looks the same whatever lies
// under it.
TEST_F(NickNameBoxTest, TheBoxHidesTheTableUnderIt)
{
    form.resize(600, 300);
    form.setAutoFillBackground(true);
    NickNameBox box(appDir, &form);
    box.showBox();
    // Grabbing the form renders its children too, so the image shows the box over the given
    // colour.
    auto over = [this](Qt::GlobalColor under) {
        QPalette palette = form.palette();
        palette.setColor(QPalette::Window, under);
        form.setPalette(palette);
        return form.grab().toImage();
    };
    const QImage onRed = over(Qt::red), onBlue = over(Qt::blue);

    // Between the list and the button, and in the caption's row right of its text.
    for (const QPoint at : {QPoint(shell::ui::Px(2745), shell::ui::Px(400)), QPoint(box.width() - 4, 3)}) {
        const QPoint p = box.mapTo(&form, at);
        EXPECT_EQ(onRed.pixelColor(p), onBlue.pixelColor(p)) << at.x() << "," << at.y();
    }
}

} // namespace
