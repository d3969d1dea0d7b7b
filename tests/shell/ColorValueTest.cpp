// Colour values as the games store them: red in the low byte, system colours by their top bit.
#include "shell/ui/Twips.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <gtest/gtest.h>

TEST(ColorValue, PlainValuesHaveRedInTheLowByte)
{
    EXPECT_EQ(shell::ui::ColorValue(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(shell::ui::ColorValue(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(shell::ui::ColorValue(0x804020), QColor(0x20, 0x40, 0x80));
}

TEST(ColorValue, SystemColoursComeFromThePaletteOrTheClassicScheme)
{
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(shell::ui::ColorValue(0x8000000F), palette.color(QPalette::Button));
    EXPECT_EQ(shell::ui::ColorValue(0x8000000E), palette.color(QPalette::HighlightedText));
    EXPECT_EQ(shell::ui::ColorValue(0x80000006), QColor(0, 0, 0));       // window frame
    EXPECT_EQ(shell::ui::ColorValue(0x80000009), QColor(255, 255, 255)); // caption text
    EXPECT_EQ(shell::ui::ColorValue(0x800000FF), QColor(0, 0, 0));       // no such colour
}
