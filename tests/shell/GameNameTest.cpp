// Typed game names: what may name a saved-game file, and typed text the single-byte files hold.
#include "shell/model/GameName.h"
#include "shell/ui/Files.h"

#include <gtest/gtest.h>

TEST(GameName, NamesThatStayInTheFolder)
{
    struct Case {
        const char* name;
        bool ok;
    };
    // Blanks around a dot do not rescue it, yet three dots and blank names pass. Both kinds of
    // slash are refused, as are control characters.
    const Case cases[] = {
        {"ab12CD", true}, {" x ", true},   {"", true},       {"   ", true},   {"a.b", true},
        {"...", true},    {"a/b", false},  {"..\\b", false}, {"a\tb", false}, {"..", false},
        {" . ", false},   {"\x7f", false}, {"/", false},     {"x\r", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::NamesFileInFolder(c.name), c.ok) << '"' << c.name << '"';
}

TEST(GameName, AGameRefusesItsOwnCharacters)
{
    // The second argument adds refused characters to the general rule.
    EXPECT_FALSE(shell::NamesFileInFolder("a,b", ","));
    EXPECT_FALSE(shell::NamesFileInFolder("a?b", ":*?\"<>|,"));
    EXPECT_TRUE(shell::NamesFileInFolder("a-b", ":*?\"<>|,"));
}

TEST(TypedLatin1, RefusesWhatLatin1CannotHold)
{
    EXPECT_EQ(shell::ui::TypedLatin1(QStringLiteral("Jos\u00e9")), std::string("Jos\xe9"));
    EXPECT_FALSE(shell::ui::TypedLatin1(QStringLiteral("\u0418\u0432\u0430\u043d")).has_value());
    // One character outside Latin-1 refuses the whole text; nothing is replaced or dropped.
    EXPECT_FALSE(shell::ui::TypedLatin1(QStringLiteral("a\u20acb")).has_value());
    // A null string is an accepted empty text, distinct from the refusal, which holds no value.
    EXPECT_EQ(shell::ui::TypedLatin1(QString()), std::string());
}
