// The edit fields' number rules: what a field's text reads as, and how a value is shown.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "FieldNumber.h"
#include "scoped_state.h"

namespace {

TEST(FieldNumber, Reading)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        const char* text;
        std::optional<double> value;
    } const cases[] = {
        {"2002", 2002.0}, {" \t2002\t ", 2002.0}, {"+150", 150.0}, {"-3", -3.0}, {"15.5", 15.5},
        {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0}, {"1E+3", 1000.0}, {"25e-1", 2.5},
        {"0", 0.0}, {" 0.0 ", 0.0}, {"00", 0.0}, {"0e7", 0.0}, {"1e400", inf}, {"-1e400", -inf},
        // Zero is only taken from a text that starts with the digit zero.
        {"-0", std::nullopt}, {"+0", std::nullopt}, {".0", std::nullopt}, {"1e-999", std::nullopt},
        // Not numbers at all.
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e", std::nullopt}, {"e3", std::nullopt}, {".", std::nullopt},
        {"0x10", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"2,5", std::nullopt},
        {"1 2", std::nullopt}, {"\n12", std::nullopt}, {"--1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFieldNumber(c.text), c.value) << '"' << c.text << '"';
}

// Measured values take a decimal comma as well as a point, and every zero; never both marks,
// never a thousands separator. A number too large reads as an infinity, for the caller to
// refuse in its own words.
TEST(FieldNumber, ReadingAMeasure)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        const char* text;
        std::optional<double> value;
    } const cases[] = {
        {"148,5", 148.5}, {"148.5", 148.5}, {" \t1013,25 ", 1013.25}, {"-5,5", -5.5}, {",5", 0.5}, {"5,", 5.0},
        {"1,5e2", 150.0}, {"+2,35", 2.35}, {"142.857", 142.857}, {"1e400", inf}, {"-1e400", -inf},
        // Every zero is a number: the caller says it is not a positive one.
        {"0", 0.0}, {"-0", 0.0}, {"+0", 0.0}, {",0", 0.0}, {"0,0", 0.0}, {"1e-400", 0.0},
        // Not numbers.
        {"1,5,3", std::nullopt}, {"1.000,5", std::nullopt}, {"1,000.5", std::nullopt}, {"1 000,5", std::nullopt},
        {",", std::nullopt}, {"1,e", std::nullopt}, {"e,5", std::nullopt}, {"", std::nullopt}, {"0x10", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1,5 mm", std::nullopt}, {"1;5", std::nullopt},
        {"1\xc2\xa0""5", std::nullopt}, {"1,5\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMeasureNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseMeasureNumber(std::string_view("1,5\0" "7", 5)), std::nullopt);
    // A negative zero would be written back as "-0" in the JSON and the CSV.
    for (const char* zero : {"-0", "-0,0", "-1e-999"})
        EXPECT_FALSE(std::signbit(*ParseMeasureNumber(zero))) << zero;
}

// While it lives, the C library writes and reads numbers in a locale whose decimal separator
// is a comma, compiled into a folder of the test's own when the machine has none installed;
// then in the locale it used before.
class CommaLocale {
public:
    CommaLocale() : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr) {
            m_set = true;
            return;
        }
        const QString target = m_folder.filePath(QStringLiteral("fr_FR.UTF-8"));
        if (QProcess::execute(QStringLiteral("localedef"), {"-i", "fr_FR", "-f", "UTF-8", target}) != 0)
            return;
        m_path.emplace("LOCPATH", QFile::encodeName(m_folder.path()));
        m_set = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_before.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Set() const { return m_set; }

private:
    std::string m_before;
    QTemporaryDir m_folder;
    std::optional<ScopedVariable> m_path;
    bool m_set = false;
};

TEST(FieldNumber, ReadingIgnoresTheLocale)
{
    const CommaLocale comma;
    if (!comma.Set())
        GTEST_SKIP() << "no locale with a decimal comma, and none could be made with localedef";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(ParseFieldNumber("15.25"), 15.25);
    EXPECT_EQ(ParseFieldNumber("15,25"), std::nullopt);
    EXPECT_EQ(ParseMeasureNumber("15.25"), 15.25);
    EXPECT_EQ(ParseMeasureNumber("15,25"), 15.25);
    EXPECT_EQ(FormatFieldNumber(15.25), "15.25");
}

TEST(FieldNumber, Showing)
{
    struct {
        double value;
        const char* text;
    } const cases[] = {
        {2002, "2002"}, {0, "0"}, {150.5, "150.5"}, {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346e+17"}, {0.0001, "0.0001"}, {0.00001, "1e-05"},
        {-3, "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFieldNumber(c.value), c.text);
    // Fifteen digits read back to fifteen digits.
    EXPECT_EQ(FormatFieldNumber(*ParseFieldNumber(FormatFieldNumber(2.0 / 3))), "0.666666666666667");
}

}  // namespace
