/*
 * Feeds short texts to shell::FieldReader and compares the fields it hands out. The two table
 * tests go through ReadAll, which calls next() until atEnd() is true, so the number of fields is
 * checked along with their contents. The other tests hold one reader and call it step by step,
 * since next() and nextNumber() both move on by one field in the same text.
 */
#include "shell/model/FieldReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// atEnd() is asked before the first next(), so an empty text gives no field at all, while a lone
// line end gives one empty field.
Fields ReadAll(std::string_view text)
{
    shell::FieldReader reader(text);
    Fields fields;
    while (!reader.atEnd())
        fields.push_back(reader.next());
    return fields;
}

TEST(FieldReader, SplitsAtCommasAndLineEnds)
{
    // CR LF counts as one line end but LF CR as two: "a\n\rb" reads as "a", an empty field and
    // "b". A final line end closes its field without opening another.
    const struct {
        const char* name;
        std::string_view text;
        Fields fields;
    } cases[] = {
        {"commas", "a,b,c", {"a", "b", "c"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"commas and lines", "a,b\r\nc,d\r\n", {"a", "b", "c", "d"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty text", "", {}},
        {"empty line is one empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"only a line end", "\r\n", {""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"empty fields between commas", "a,,b", {"a", "", "b"}},
        {"comma before a line end", "a,\r\nb", {"a", "", "b"}},
        {"leading comma", ",a", {"", "a"}},
        {"leading blanks skipped", "   a,\t b", {"a", "b"}},
        {"trailing blanks dropped", "a  ,b\t\r\n", {"a", "b"}},
        {"inner blanks kept", "Anna Lee , Bob", {"Anna Lee", "Bob"}},
        {"blank line is one empty field", "a\r\n   \r\nb", {"a", "", "b"}},
        {"blanks do not cross a line end", "  \r\n  x", {"", "x"}},
        {"a record is one field", "468JEP          06/08/04", {"468JEP          06/08/04"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.text), c.fields);
    }
}

TEST(FieldReader, QuotedFields)
{
    // A closing quote ends the field, and what follows is skipped up to the next comma or line
    // end. So "a""b",c gives a and c: a doubled quote is not an escape.
    const struct {
        const char* name;
        std::string_view text;
        Fields fields;
    } cases[] = {
        {"quotes are lost", "\"Anna\",0", {"Anna", "0"}},
        {"keeps commas", "\"a,b\",c", {"a,b", "c"}},
        {"keeps line ends", "\"a\r\nb\"\r\nc", {"a\r\nb", "c"}},
        {"keeps blanks", "\"  a  \",b", {"  a  ", "b"}},
        {"after leading blanks", "  \"a,b\"", {"a,b"}},
        {"empty quotes", "\"\",x", {"", "x"}},
        {"rest after the closing quote skipped", "\"ab\"cd,e", {"ab", "e"}},
        {"rest skipped to the line end", "\"ab\" cd\r\ne", {"ab", "e"}},
        {"second quote starts nothing", "\"a\"\"b\",c", {"a", "c"}},
        {"unterminated takes the rest", "\"a,b\r\nc", {"a,b\r\nc"}},
        {"lone quote", "\"", {""}},
        {"quote inside an unquoted field stays", "a\"b,c", {"a\"b", "c"}},
    };
    for (const auto& c : cases) {
        // Names the failing row, which the compared fields alone would not tell.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.text), c.fields);
    }
}

TEST(FieldReader, PlayersFileLine)
{
    shell::FieldReader reader("Anna,  0 \r\nBob,  1 \r\n");
    EXPECT_EQ(reader.next(), "Anna");
    EXPECT_EQ(reader.nextNumber(), 0);
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.next(), "Bob");
    EXPECT_EQ(reader.nextNumber(), 1);
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, NumbersInPrintForm)
{
    // Blanks around a number are ignored. A field that is no number gives 0 and is still used up,
    // so after "x" and the empty line the next call reads 7.
    shell::FieldReader reader(" 12 \r\n-2147483634 \r\n 5263615 \r\nx\r\n\r\n 7 ,-3 ");
    EXPECT_EQ(reader.nextNumber(), 12);
    EXPECT_EQ(reader.nextNumber(), -2147483634);
    EXPECT_EQ(reader.nextNumber(), 5263615);
    EXPECT_EQ(reader.nextNumber(), 0); // not a number
    EXPECT_EQ(reader.nextNumber(), 0); // empty line
    EXPECT_EQ(reader.nextNumber(), 7);
    EXPECT_EQ(reader.nextNumber(), -3);
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, PastTheEndGivesEmptyFields)
{
    shell::FieldReader reader("a\r\n");
    EXPECT_EQ(reader.next(), "a");
    ASSERT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(), "");
    EXPECT_EQ(reader.nextNumber(), 0);
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, ReadsOnlyItsView)
{
    // The view stops before the comma and the second field; nothing past it may be read.
    const std::string text = "\"abc,def\",x";
    // The view holds the four characters "abc with the opening quote and no closing one, so the
    // unterminated field ends with the view, not with the string behind it.
    shell::FieldReader reader(std::string_view(text).substr(0, 4));
    EXPECT_EQ(reader.next(), "abc");
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
