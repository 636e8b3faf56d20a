// SPDX-License-Identifier: MIT
#include "core/readcount.h"
#include "core/tally.h"
#include "tests/everylocale.h"

#include <QtTest>

#include <utility>

using namespace pelorin;

// Tests that readCount turns text typed under a given QLocale into a whole count or a reason for
// refusal, and that visibleText spells out characters a reader cannot see. readCount returns a
// CountReading: ok() with the rounded magnitude in count, or a ReadFailure in failure plus a
// negative flag. Table-driven cases fix one locale and text per row, while the per-locale cases
// take a QLocale named own from rows added by test::addRowPerLocale. ReadFailure is registered as
// a metatype here so that it can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(pelorin::ReadFailure)

class TestReadCount : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so the default locale set by
    // defaultsToTheUsersLocale does not leak into later tests that call readCount without a
    // locale.
    void init() { QLocale::setDefault(QLocale::c()); }

    void reads_data();
    void reads();
    void fails_data();
    void fails();
    void readsTheLocalesOwnNumbers_data();
    void readsTheLocalesOwnNumbers();
    void readsAnyOneDigitSystem_data();
    void readsAnyOneDigitSystem();
    void readsEveryExponentForm_data();
    void readsEveryExponentForm();
    void defaultsToTheUsersLocale();
    void showsInvisibleCharacters_data();
    void showsInvisibleCharacters();
    void counterTable();
};

void TestReadCount::reads_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    // The sign is read but dropped from the result: count holds the magnitude, so "-7" and "+7"
    // both give 7.
    QTest::newRow("plain") << "en_US"
                           << "7" << 7;
    QTest::newRow("blanks around") << "en_US"
                                   << "  7 \t" << 7;
    QTest::newRow("hyphen minus") << "en_US"
                                  << "-7" << 7;
    QTest::newRow("plus sign") << "en_US"
                               << "+7" << 7;
    // A fraction is rounded rather than refused, so a zero fraction reads as the whole number.
    QTest::newRow("fraction zero") << "en_US"
                                   << "7.0" << 7;
    QTest::newRow("zero") << "en_US"
                          << "0" << 0;
    QTest::newRow("negative zero") << "en_US"
                                   << "-0" << 0;
    // Halves round to even: 2.5 goes down to 2, 3.5 goes up to 4, 6.5 to 6 and 7.5 to 8.
    QTest::newRow("2.5 to even") << "en_US"
                                 << "2.5" << 2;
    QTest::newRow("3.5 to even") << "en_US"
                                 << "3.5" << 4;
    QTest::newRow("6.5 to even") << "en_US"
                                 << "6.5" << 6;
    QTest::newRow("7.5 to even") << "en_US"
                                 << "7.5" << 8;
    QTest::newRow("0.4 down") << "en_US"
                              << "0.4" << 0;
    QTest::newRow("0.5 to even zero") << "en_US"
                                      << "0.5" << 0;
    // The sign is removed before rounding, so -2.5 becomes 2.5 and then rounds to even, giving 2
    // rather than 3.
    QTest::newRow("-2.5 magnitude first") << "en_US"
                                          << "-2.5" << 2;
    // 32767 is the largest magnitude that is accepted, and a fraction that rounds down still fits.
    QTest::newRow("largest") << "en_US"
                             << "32767" << 32767;
    QTest::newRow("largest with fraction") << "en_US"
                                           << "32767.4" << 32767;
    // The negative limit mirrors the positive one, so the magnitude 32767 also fits when a minus
    // sign is present.
    QTest::newRow("largest negative") << "en_US"
                                      << "-32767" << 32767;
    // Exponents are accepted in either case: 1 times 10 to the 3 is 1000.
    QTest::newRow("exponent") << "en_US"
                              << "1e3" << 1000;
    QTest::newRow("capital exponent") << "en_US"
                                      << "1E3" << 1000;
    QTest::newRow("group separator") << "en_US"
                                     << "1,000" << 1000;
    // U+2212, the minus sign, counts as a sign just as the hyphen does.
    QTest::newRow("unicode minus") << "en_US"
                                   << "\u22127" << 7;

    // Too small for a double is still a small fraction: it rounds to 0.
    QTest::newRow("underflowing decimal") << "en_US"
                                          << "0." + QString(323, u'0') + "1" << 0;
    // Once the sign is removed, an exponent far below the smallest double still rounds to 0 and is
    // not refused.
    QTest::newRow("underflowing exponent") << "en_US"
                                           << "1e-400" << 0;
    QTest::newRow("negative underflow") << "en_US"
                                        << "-1e-400" << 0;
    QTest::newRow("underflow with fraction") << "en_US"
                                             << "2.5E-999" << 0;
    // A de_DE mantissa with a decimal comma underflows to 0 in the same way.
    QTest::newRow("de underflow") << "de_DE"
                                  << "1,5e-400" << 0;

    // Under de_DE the comma is the decimal mark: 7,5 rounds to even and gives 8, while 2,5 gives
    // 2.
    QTest::newRow("de comma 7,5") << "de_DE"
                                  << "7,5" << 8;
    QTest::newRow("de comma 2,5") << "de_DE"
                                  << "2,5" << 2;
    // Under de_DE a point is read as a group separator, so 7.500 is seven thousand five hundred
    // and not a fraction.
    QTest::newRow("de point is grouping") << "de_DE"
                                          << "7.500" << 7500;
    // The ASCII hyphen is accepted as a sign under every locale tried here.
    QTest::newRow("de hyphen minus") << "de_DE"
                                     << "-3" << 3;
    QTest::newRow("de exponent") << "de_DE"
                                 << "1,5e3" << 1500;

    // Any space a keyboard types stands for a locale's space-like group
    // separator: fr_FR writes U+202F, sv_SE U+00A0.
    QTest::newRow("fr plain space") << "fr_FR"
                                    << "1 000" << 1000;
    // Plain, no-break, narrow no-break and thin spaces all stand for the space-like separator of
    // fr_FR.
    QTest::newRow("fr no-break space") << "fr_FR"
                                       << "1\u00a0000" << 1000;
    QTest::newRow("fr narrow no-break space") << "fr_FR"
                                              << "1\u202f000" << 1000;
    // The thin space is accepted as a group separator even though fr_FR writes no thin space
    // itself.
    QTest::newRow("fr thin space") << "fr_FR"
                                   << "1\u2009000" << 1000;
    QTest::newRow("fr comma") << "fr_FR"
                              << "7,5" << 8;
    QTest::newRow("fr exponent") << "fr_FR"
                                 << "1e3" << 1000;
    QTest::newRow("sv plain space") << "sv_SE"
                                    << "1 000" << 1000;
    QTest::newRow("sv no-break space") << "sv_SE"
                                       << "1\u00a0000" << 1000;
    QTest::newRow("sv narrow no-break space") << "sv_SE"
                                              << "1\u202f000" << 1000;
    // A figure space groups 12 and 345 into 12345.
    QTest::newRow("sv figure space") << "sv_SE"
                                     << "12\u2007345" << 12345;
    QTest::newRow("sv unicode minus") << "sv_SE"
                                      << "\u22124" << 4;
    QTest::newRow("sv hyphen minus") << "sv_SE"
                                     << "-4" << 4;
    QTest::newRow("sv hyphen minus fraction") << "sv_SE"
                                              << "-4,5" << 4;
    QTest::newRow("sv exponent") << "sv_SE"
                                 << "1e3" << 1000;
    QTest::newRow("sv capital exponent") << "sv_SE"
                                         << "1E3" << 1000;
    // The locale's own exponent form, ×10^, is read: 1,5 × 10^3 is 1500.
    QTest::newRow("sv own exponent") << "sv_SE"
                                     << "1,5\u00d710^3" << 1500;
    // A U+2212 sign in the own exponent gives 25000 × 10^-3, which is 25.
    QTest::newRow("sv own negative exponent") << "sv_SE"
                                              << "25000\u00d710^\u22123" << 25;
    // et_EE, lt_LT and se_NO write an exponent as sv_SE does, or with a dot.
    QTest::newRow("et exponent") << "et_EE"
                                 << "1e3" << 1000;
    // lt_LT accepts a capital E together with its decimal comma: 1,5E3 is 1500.
    QTest::newRow("lt capital exponent") << "lt_LT"
                                         << "1,5E3" << 1500;
    QTest::newRow("se exponent") << "se_NO"
                                 << "1e3" << 1000;

    // de_CH writes U+2019; a Swiss keyboard types the straight apostrophe.
    QTest::newRow("ch typographic apostrophe") << "de_CH"
                                               << "1\u2019000" << 1000;
    // Under de_CH the straight apostrophe is accepted in place of U+2019 as a group separator.
    QTest::newRow("ch straight apostrophe") << "de_CH"
                                            << "1'000" << 1000;
    // de_CH uses a point as its decimal mark, so 7.5 rounds to even and gives 8.
    QTest::newRow("ch point") << "de_CH"
                              << "7.5" << 8;

    // ar_EG: Arabic-Indic digits, U+066B and U+066C, a minus led by U+061C.
    QTest::newRow("ar own digits") << "ar_EG"
                                   << "\u0664\u0668" << 48;
    // With the locale's own decimal mark, seven and five after it gives 7.5, which rounds to 8.
    QTest::newRow("ar own decimal") << "ar_EG"
                                    << "\u0667\u066b\u0665" << 8;
    QTest::newRow("ar plain digits own decimal") << "ar_EG"
                                                 << "7\u066b5" << 8;
    // A plain point is also accepted as the decimal mark under ar_EG, and it may sit between the
    // locale's own digits.
    QTest::newRow("ar plain point") << "ar_EG"
                                    << "7.5" << 8;
    QTest::newRow("ar own digits plain point") << "ar_EG"
                                               << "\u0667.\u0665" << 8;
    // U+066C groups one and three zeros into 1000.
    QTest::newRow("ar own grouping") << "ar_EG"
                                     << "\u0661\u066c\u0660\u0660\u0660" << 1000;
    QTest::newRow("ar plain grouping") << "ar_EG"
                                       << "1,000" << 1000;
    // A plain ASCII digit may follow an Arabic-Indic one: the locale's own digits and plain digits
    // mix to give 12.
    QTest::newRow("ar keypad digit among own") << "ar_EG"
                                               << "\u06612" << 12;
    // The minus led by U+061C is read as one sign, and the magnitude 3 is kept.
    QTest::newRow("ar own negative") << "ar_EG"
                                     << "\u061c-\u0663" << 3;
    QTest::newRow("ar own negative fraction") << "ar_EG"
                                              << "\u061c-\u0663\u066b\u0665" << 4;
    QTest::newRow("ar hyphen") << "ar_EG"
                               << "-\u0663" << 3;
    QTest::newRow("ar unicode minus") << "ar_EG"
                                      << "\u2212\u0663" << 3;
    // U+061C also leads a plus sign.
    QTest::newRow("ar own plus") << "ar_EG"
                                 << "\u061c+\u0663" << 3;
    QTest::newRow("ar largest") << "ar_EG"
                                << "\u0663\u0662\u0667\u0666\u0667" << 32767;
    QTest::newRow("ar exponent") << "ar_EG"
                                 << "\u0661e\u0663" << 1000;
    // The locale's own exponent between digits one and three gives 1000.
    QTest::newRow("ar own exponent") << "ar_EG"
                                     << "\u0661\u0627\u0633\u0663" << 1000;
    // A negative own exponent of minus 400 underflows to 0, as the plain form does.
    QTest::newRow("ar own underflow") << "ar_EG"
                                      << "\u0661\u0627\u0633\u061c-\u0664\u0660\u0660" << 0;
    // 500 with an own exponent of minus 2 is 500 × 10^-2, which is 5.
    QTest::newRow("ar own negative exponent") << "ar_EG"
                                              << "\u0665\u0660\u0660\u0627\u0633\u061c-\u0662" << 5;

    // fa_IR: Extended Arabic-Indic digits, a minus of U+200E and U+2212.
    QTest::newRow("fa own digits") << "fa_IR"
                                   << "\u06f4\u06f8" << 48;
    QTest::newRow("fa own decimal") << "fa_IR"
                                    << "\u06f7\u066b\u06f5" << 8;
    QTest::newRow("fa plain point") << "fa_IR"
                                    << "7.5" << 8;
    QTest::newRow("fa own digits plain point") << "fa_IR"
                                               << "\u06f7.\u06f5" << 8;
    QTest::newRow("fa own grouping") << "fa_IR"
                                     << "\u06f1\u066c\u06f0\u06f0\u06f0" << 1000;
    // fa_IR writes its minus as U+200E followed by U+2212, and the pair is read as one sign.
    QTest::newRow("fa own negative") << "fa_IR"
                                     << "\u200e\u2212\u06f3" << 3;
    QTest::newRow("fa hyphen") << "fa_IR"
                               << "-\u06f3" << 3;
    QTest::newRow("fa exponent") << "fa_IR"
                                 << "\u06f1E\u06f3" << 1000;
    // The ×10^ exponent form is read whether its digits are Persian or plain.
    QTest::newRow("fa own exponent") << "fa_IR"
                                     << "\u06f1\u00d7\u06f1\u06f0^\u06f3" << 1000;
    QTest::newRow("fa own exponent in plain digits") << "fa_IR"
                                                     << "1\u00d710^3" << 1000;

    // A number in one system's digits, whichever the locale: Persian digits
    // under Arabic, full-width ones from an input method, Indic ones typed
    // under English. The locale's own and plain ones may mix.
    QTest::newRow("ar persian digits") << "ar_EG"
                                       << "\u06f1\u06f2" << 12;
    // A number written wholly in one digit system reads even when that system belongs to neither
    // the locale nor ASCII.
    QTest::newRow("ja fullwidth digit") << "ja_JP"
                                        << "\uff17" << 7;
    QTest::newRow("en fullwidth digits") << "en_US"
                                         << "\uff11\uff12" << 12;
    QTest::newRow("en arabic-indic digit") << "en_US"
                                           << "\u0663" << 3;
    // Devanagari digits twelve, a point and five give 12.5, which rounds to even and gives 12.
    QTest::newRow("en devanagari fraction") << "en_US"
                                            << "\u0967\u0968.\u096b" << 12;
    // Bengali digits take the locale's separator: de_DE groups them with a point, so the result is
    // 1000.
    QTest::newRow("de bengali grouped") << "de_DE"
                                        << "\u09e7.\u09e6\u09e6\u09e6" << 1000;
    QTest::newRow("fr fullwidth grouped") << "fr_FR"
                                          << "\uff11 \uff10\uff10\uff10" << 1000;
    // Mathematical digits lie outside the BMP, so the text is built from UCS-4 to hold them as
    // surrogate pairs.
    QTest::newRow("en mathematical digits") << "en_US" << QString::fromUcs4(U"\U0001d7cf\U0001d7d0") << 12;
    QTest::newRow("fa arabic-indic digits") << "fa_IR"
                                            << "\u0661\u0662" << 12;

    // Groups of thousands with a first group that is no zero.
    QTest::newRow("en grouped thousands") << "en_US"
                                          << "1,500" << 1500;
    QTest::newRow("en grouped largest") << "en_US"
                                        << "32,767" << 32767;
    // The C locale groups with a comma, just as en_US does.
    QTest::newRow("C grouped thousands") << "C"
                                         << "1,500" << 1500;
    // A first group with more than one digit is accepted as long as it is not zero.
    QTest::newRow("en grouped ten thousands") << "en_US"
                                              << "10,143" << 10143;

    // Invisible format and control characters are no part of the number.
    QTest::newRow("left-to-right mark") << "en_US"
                                        << "\u200e3" << 3;
    QTest::newRow("right-to-left mark") << "en_US"
                                        << "3\u200f" << 3;
    QTest::newRow("zero-width space") << "en_US"
                                      << "\u200b3" << 3;
    QTest::newRow("byte order mark") << "en_US"
                                     << "\ufeff3" << 3;
    // The first argument is a QString so that the row stays typed as strings while the NUL is
    // built with QChar.
    QTest::newRow("NUL") << QString("en_US") << QString(QChar(0)) + "3" << 3;
    QTest::newRow("escape") << "en_US"
                            << "\u001b3" << 3;
    // Bidirectional override and pop characters around the digits are dropped, leaving 12.
    QTest::newRow("right-to-left override") << "en_US"
                                            << "\u202e12\u202c" << 12;
    QTest::newRow("isolates") << "en_US"
                              << "\u20683\u2069" << 3;
    // A soft hyphen inside a group is dropped, so 1,000 written with it still reads as 1000.
    QTest::newRow("soft hyphen inside") << "en_US"
                                        << "1\u00ad000" << 1000;
    // A zero-width joiner before the point is dropped, giving 7.5, which rounds to 8.
    QTest::newRow("zero-width joiner inside") << "en_US"
                                              << "7\u200d.5" << 8;
    // A tag character outside the BMP is dropped as well, so only the digit 3 is left.
    QTest::newRow("tag character") << "en_US" << QString::fromUcs4(U"\U000e00413") << 3;
    QTest::newRow("marks around blanks") << "en_US"
                                         << " \u200e 3 \u200f " << 3;
    // A mark next to a group separator does not break the grouping.
    QTest::newRow("fr mark beside group") << "fr_FR"
                                          << "1\u200e\u00a0000" << 1000;
}

// Each row must read successfully and give exactly the expected magnitude.
void TestReadCount::reads()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, count);

    const CountReading reading = readCount(text, QLocale(locale));
    QVERIFY(reading.ok());
    QCOMPARE(int(reading.count), count);
}

void TestReadCount::fails_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ReadFailure>("failure");
    QTest::addColumn<bool>("negative");

    // Text that is empty after removing blanks is reported as Empty and not as NotANumber.
    QTest::newRow("empty") << "en_US"
                           << "" << ReadFailure::Empty << false;
    QTest::newRow("blanks") << "en_US"
                            << "   " << ReadFailure::Empty << false;
    QTest::newRow("tab and newline") << "en_US"
                                     << "\t\n"
                                     << ReadFailure::Empty << false;
    // Invisible characters are removed before the emptiness check, so a lone mark or a NUL between
    // blanks counts as Empty.
    QTest::newRow("only a mark") << "en_US"
                                 << "\u200e" << ReadFailure::Empty << false;
    QTest::newRow("only NUL and blanks") << QString("en_US") << " " + QString(QChar(0)) + " " << ReadFailure::Empty
                                         << false;
    QTest::newRow("letters") << "en_US"
                             << "abc" << ReadFailure::NotANumber << false;
    // The whole text must be the number, so any trailing letter refuses it.
    QTest::newRow("trailing letters") << "en_US"
                                      << "7a" << ReadFailure::NotANumber << false;
    // A blank is only allowed at the ends of the text, not between two numbers.
    QTest::newRow("two numbers") << "en_US"
                                 << "7 8" << ReadFailure::NotANumber << false;
    // NaN and infinity are refused as NotANumber even though a double could hold them, and even
    // with a sign the negative flag stays false.
    QTest::newRow("nan") << "en_US"
                         << "nan" << ReadFailure::NotANumber << false;
    QTest::newRow("NaN") << "en_US"
                         << "NaN" << ReadFailure::NotANumber << false;
    QTest::newRow("inf") << "en_US"
                         << "inf" << ReadFailure::NotANumber << false;
    QTest::newRow("-inf") << "en_US"
                          << "-inf" << ReadFailure::NotANumber << false;
    QTest::newRow("lone minus") << "en_US"
                                << "-" << ReadFailure::NotANumber << false;
    // Only one sign is allowed, so a doubled sign is refused.
    QTest::newRow("double minus") << "en_US"
                                  << "--7" << ReadFailure::NotANumber << false;
    QTest::newRow("lone exponent") << "en_US"
                                   << "1e" << ReadFailure::NotANumber << false;
    // Only decimal notation is read, so a 0x prefix is refused.
    QTest::newRow("hexadecimal") << "en_US"
                                 << "0x10" << ReadFailure::NotANumber << false;
    // Removing the zero-width space still leaves the x, so the text stays refused.
    QTest::newRow("mark hides no letter") << "en_US"
                                          << "3\u200bx" << ReadFailure::NotANumber << false;
    // Fullwidth digits mix only with themselves: a fullwidth 5 followed by a plain 1 is refused,
    // while under ar_EG the locale's own digits may mix with plain ones.
    QTest::newRow("fullwidth and plain") << "en_US"
                                         << "\uff151" << ReadFailure::NotANumber << false;
    // Persian digits under ar_EG belong to no digit system the locale mixes with plain digits, so
    // the pair is refused.
    QTest::newRow("ar persian and plain") << "ar_EG"
                                          << "\u06f11" << ReadFailure::NotANumber << false;
    QTest::newRow("ar own and persian") << "ar_EG"
                                        << "\u0661\u06f2" << ReadFailure::NotANumber << false;
    QTest::newRow("en devanagari and bengali") << "en_US"
                                               << "\u0967\u09e8" << ReadFailure::NotANumber << false;
    QTest::newRow("fa own and arabic-indic") << "fa_IR"
                                             << "\u06f1\u0662" << ReadFailure::NotANumber << false;
    // A variation selector is a mark, not a format character: the quote in
    // the warning shows it.
    QTest::newRow("variation selector") << "en_US"
                                        << "7\ufe0f" << ReadFailure::NotANumber << false;

    // "0,143" is a fraction typed in a comma-decimal notation, not 143.
    QTest::newRow("en zero first group") << "en_US"
                                         << "0,143" << ReadFailure::NotANumber << false;
    // The zero-first-group rule holds under C as it does under en_US.
    QTest::newRow("C zero first group") << "C"
                                        << "0,143" << ReadFailure::NotANumber << false;
    QTest::newRow("en zeros first group") << "en_US"
                                          << "00,143" << ReadFailure::NotANumber << false;
    QTest::newRow("en negative zero first group") << "en_US"
                                                  << "-0,143" << ReadFailure::NotANumber << false;
    // An empty first group is refused, just as a zero one is.
    QTest::newRow("en empty first group") << "en_US"
                                          << ",143" << ReadFailure::NotANumber << false;
    // A zero first group is refused even when more than one group follows.
    QTest::newRow("en zero first group of two") << "en_US"
                                                << "0,143,000" << ReadFailure::NotANumber << false;
    QTest::newRow("de zero first group") << "de_DE"
                                         << "0.500" << ReadFailure::NotANumber << false;
    QTest::newRow("fr zero first group") << "fr_FR"
                                         << "0 143" << ReadFailure::NotANumber << false;
    QTest::newRow("ar own zero first group") << "ar_EG"
                                             << "\u0660\u066c\u0661\u0664\u0663" << ReadFailure::NotANumber << false;
    // Letters after an exponent that would underflow still make the text NotANumber rather than 0.
    QTest::newRow("underflow with letters") << "en_US"
                                            << "1e-400x" << ReadFailure::NotANumber << false;

    // What no reading of the locale allows stays refused.
    QTest::newRow("de point fraction") << "de_DE"
                                       << "7.5" << ReadFailure::NotANumber << false;
    // en_US reads 7,5 only as a grouping, and a two-digit group is malformed, so the text is
    // refused.
    QTest::newRow("en comma fraction") << "en_US"
                                       << "7,5" << ReadFailure::NotANumber << false;
    // A space is accepted as a group separator only under locales whose own separator is
    // space-like.
    QTest::newRow("en space is no grouping") << "en_US"
                                             << "1 000" << ReadFailure::NotANumber << false;
    QTest::newRow("de space is no grouping") << "de_DE"
                                             << "1 000" << ReadFailure::NotANumber << false;
    QTest::newRow("en apostrophe is no grouping") << "en_US"
                                                  << "1'000" << ReadFailure::NotANumber << false;
    QTest::newRow("fr point") << "fr_FR"
                              << "7.5" << ReadFailure::NotANumber << false;
    // Each group after the first must have three digits, so "1 00" is refused.
    QTest::newRow("fr misplaced group") << "fr_FR"
                                        << "1 00" << ReadFailure::NotANumber << false;
    // The blanks around the comma split the text, so it does not read as a single number.
    QTest::newRow("sv two numbers") << "sv_SE"
                                    << "7 , 5" << ReadFailure::NotANumber << false;
    QTest::newRow("ch comma") << "de_CH"
                              << "1,000" << ReadFailure::NotANumber << false;
    // The apostrophe must still sit before a group of three digits.
    QTest::newRow("ch misplaced apostrophe") << "de_CH"
                                             << "10'00" << ReadFailure::NotANumber << false;
    QTest::newRow("ar plain comma fraction") << "ar_EG"
                                             << "7,5" << ReadFailure::NotANumber << false;
    // A second decimal mark is refused.
    QTest::newRow("ar two points") << "ar_EG"
                                   << "7.5.1" << ReadFailure::NotANumber << false;
    // The fa_IR minus followed by another hyphen counts as two signs.
    QTest::newRow("fa two minus signs") << "fa_IR"
                                        << "\u200e\u2212-\u06f3" << ReadFailure::NotANumber << false;

    // 32767.5 rounds to even and gives 32768, one more than the limit, so it fails as TooLarge.
    QTest::newRow("32767.5 rounds over") << "en_US"
                                         << "32767.5" << ReadFailure::TooLarge << false;
    QTest::newRow("32768") << "en_US"
                           << "32768" << ReadFailure::TooLarge << false;
    // The negative flag is set only when the too-large text carries a minus, so that the refusal
    // can name the side.
    QTest::newRow("-32768") << "en_US"
                            << "-32768" << ReadFailure::TooLarge << true;
    QTest::newRow("40000") << "en_US"
                           << "40000" << ReadFailure::TooLarge << false;
    QTest::newRow("-40000") << "en_US"
                            << "-40000" << ReadFailure::TooLarge << true;
    QTest::newRow("1e9") << "en_US"
                         << "1e9" << ReadFailure::TooLarge << false;
    QTest::newRow("1e308") << "en_US"
                           << "1e308" << ReadFailure::TooLarge << false;
    // Values beyond the range of a double are still TooLarge and not NotANumber.
    QTest::newRow("1e309 beyond a double") << "en_US"
                                           << "1e309" << ReadFailure::TooLarge << false;
    QTest::newRow("-1e309 beyond a double") << "en_US"
                                            << "-1e309" << ReadFailure::TooLarge << true;
    QTest::newRow("1e999") << "en_US"
                           << "1e999" << ReadFailure::TooLarge << false;
    // A 401-digit integer is refused by its size and not by its length.
    QTest::newRow("400 digits") << "en_US"
                                << "1" + QString(400, u'0') << ReadFailure::TooLarge << false;
    QTest::newRow("ar own negative too large")
        << "ar_EG"
        << "\u061c-\u0664\u0660\u0660\u0660\u0660" << ReadFailure::TooLarge << true;
    QTest::newRow("fa own negative too large")
        << "fa_IR"
        << "\u200e\u2212\u06f4\u06f0\u06f0\u06f0\u06f0" << ReadFailure::TooLarge << true;
    // The own exponent form reaches TooLarge in the same way as e does.
    QTest::newRow("sv own exponent too large") << "sv_SE"
                                               << "1\u00d710^999" << ReadFailure::TooLarge << false;
}

// When a read fails, ok() is false and both the failure kind and the sign must match the row.
void TestReadCount::fails()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(ReadFailure, failure);
    QFETCH(bool, negative);

    const CountReading reading = readCount(text, QLocale(locale));
    QVERIFY(!reading.ok());
    QCOMPARE(reading.failure, failure);
    QCOMPARE(reading.negative, negative);
}

// Whatever Qt writes for a locale, signs, grouping and exponent included,
// reads back: the page and the boxes may hold any of it. Every locale Qt
// knows, so that one whose symbols are like no other's is not missed.
void TestReadCount::readsTheLocalesOwnNumbers_data()
{
    // Adds one row per locale, which the tests fetch as a QLocale named own.
    test::addRowPerLocale();
}

void TestReadCount::readsTheLocalesOwnNumbers()
{
    QFETCH(QLocale, own);

    // The texts are written by QLocale itself, so the signs, digits, separators and exponent forms
    // are those Qt uses for the locale.
    const std::pair<QString, int> written[] = {
        {own.toString(48), 48},
        {own.toString(-3), 3},
        {own.toString(-32767), 32767},
        {own.toString(12345.5, 'f', 1), 12346}, // grouped, half to even
        {own.toString(1500.0, 'e', 3), 1500},
        {own.toString(-2.5e-300, 'e', 1), 0},
        {own.toString(-40000), -1},
        {own.toString(-1e300, 'e', 2), -1},
    };
    // An expected count of -1 marks a text that must fail as TooLarge with the negative flag set.
    for (const auto &[text, count] : written) {
        const CountReading reading = readCount(text, own);
        // The failure message shows visibleText, so any invisible sign characters the locale
        // writes appear as code points.
        const QString shown = visibleText(text);
        if (count < 0) {
            QVERIFY2(reading.failure == ReadFailure::TooLarge && reading.negative, qPrintable(shown));
            continue;
        }
        QVERIFY2(reading.ok(), qPrintable(shown));
        QCOMPARE(int(reading.count), count);
    }
}

// Wherever the user is, a number typed wholly in one system's digits reads
// as its value, and a first group of zero is no number.
void TestReadCount::readsAnyOneDigitSystem_data()
{
    // Adds one row per locale, which the tests fetch as a QLocale named own.
    test::addRowPerLocale();
}

void TestReadCount::readsAnyOneDigitSystem()
{
    QFETCH(QLocale, own);

    // Each entry is the zero of one digit system; adding 1 and 2 gives that system's one and two,
    // because decimal digits are consecutive in Unicode.
    for (const char32_t zero : {U'0', U'\uff10', U'\u06f0', U'\u0660', U'\u0966', U'\u09e6', U'\U0001d7ce'}) {
        const char32_t twelve[] = {zero + 1, zero + 2};
        const QString text = QString::fromUcs4(twelve, 2);
        const CountReading reading = readCount(text, own);
        QVERIFY2(reading.ok(), qPrintable(visibleText(text)));
        QCOMPARE(int(reading.count), 12);
    }
    // A fullwidth one followed by an Arabic-Indic two mixes two systems, and no locale accepts
    // that.
    const QString mixed = QStringLiteral("\uff11\u0662");
    QCOMPARE(readCount(mixed, own).failure, ReadFailure::NotANumber);

    // 143 is below 1000, so toString writes it without a separator, and the only group separator
    // in the text follows the zero.
    const QString zeroGroup = own.zeroDigit() + own.groupSeparator() + own.toString(143);
    QVERIFY2(readCount(zeroGroup, own).failure == ReadFailure::NotANumber, qPrintable(visibleText(zeroGroup)));
}

// 'e', 'E' and the locale's own exponent, with plain digits or the
// locale's, in every locale: Qt 6.4 converts an 'E' in every locale and Qt
// 6.8 only the locale's own form where that is no 'E'.
void TestReadCount::readsEveryExponentForm_data()
{
    // Adds one row per locale, which the tests fetch as a QLocale named own.
    test::addRowPerLocale();
}

void TestReadCount::readsEveryExponentForm()
{
    QFETCH(QLocale, own);

    // The locale's own exponent string is used alongside e and E, and it may be a single letter or
    // a longer form such as ×10^.
    const QString exponent = own.exponential();
    QLocale ungrouped = own;
    // Group separators are left out so that 2500 is written as plain digits before the exponent.
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    const std::pair<QString, int> typed[] = {
        {QStringLiteral("1e3"), 1000},
        {QStringLiteral("1E3"), 1000},
        {QStringLiteral("2500e-2"), 25},
        {QStringLiteral("1") + exponent + QStringLiteral("3"), 1000},
        {QStringLiteral("2500") + exponent + QStringLiteral("-2"), 25},
        {own.toString(1) + QStringLiteral("e") + own.toString(3), 1000},
        {own.toString(1) + exponent + own.toString(3), 1000},
        {ungrouped.toString(2500) + exponent + own.negativeSign() + own.toString(2), 25},
    };
    // Every form must read, whichever of the forms the Qt version writes for the locale.
    for (const auto &[text, count] : typed) {
        const CountReading reading = readCount(text, own);
        QVERIFY2(reading.ok(), qPrintable(visibleText(text)));
        QCOMPARE(int(reading.count), count);
    }
}

// Without a locale argument, readCount reads under the default QLocale, so the same text means a
// comma fraction under de_DE and a point fraction under en_US.
void TestReadCount::defaultsToTheUsersLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(int(readCount(QStringLiteral("7,5")).count), 8);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(int(readCount(QStringLiteral("7.5")).count), 8);
}

void TestReadCount::showsInvisibleCharacters_data()
{
    // visibleText replaces each invisible character with <U+hex>, using at least four digits, and
    // leaves visible ones as they are.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "abc"
                           << "abc";
    // No-break and narrow no-break spaces are visible blanks, so they are kept.
    QTest::newRow("blanks stay") << " 1\u00a0000\u202f"
                                 << " 1\u00a0000\u202f";
    QTest::newRow("own digits stay") << "\u0664\u066b\u0665"
                                     << "\u0664\u066b\u0665";
    QTest::newRow("NUL") << (QString(QChar(0)) + "3") << "<U+0000>3";
    QTest::newRow("left-to-right mark") << "\u200e3"
                                        << "<U+200E>3";
    QTest::newRow("zero-width space") << "\u200b3"
                                      << "<U+200B>3";
    QTest::newRow("right-to-left override") << "\u202eabc"
                                            << "<U+202E>abc";
    QTest::newRow("isolate") << "\u2067abc"
                             << "<U+2067>abc";
    // Tab and newline are shown as escapes here, even though readCount treats them as blanks that
    // it trims.
    QTest::newRow("tab and newline") << "1\t2\n"
                                     << "1<U+0009>2<U+000A>";
    QTest::newRow("line separator") << "1\u20282"
                                    << "1<U+2028>2";
    // A code point above FFFF is written with five digits.
    QTest::newRow("tag character") << QString::fromUcs4(U"\U000e0041x") << "<U+E0041>x";
    // Default-ignorable characters of other categories hide as well as
    // format characters do.
    QTest::newRow("variation selector") << "7\ufe0f"
                                        << "7<U+FE0F>";
    QTest::newRow("grapheme joiner") << "7\u034f"
                                     << "7<U+034F>";
    QTest::newRow("hangul filler") << "\u31647"
                                   << "<U+3164>7";
    QTest::newRow("mongolian selector") << "7\u180b"
                                        << "7<U+180B>";
    QTest::newRow("khmer inherent vowel") << "7\u17b4"
                                          << "7<U+17B4>";
    // U+2065 is unassigned, yet it is still escaped as a default-ignorable character.
    QTest::newRow("unassigned ignorable") << "7\u2065"
                                          << "7<U+2065>";
    QTest::newRow("supplementary selector") << QString::fromUcs4(U"7\U000e0100") << "7<U+E0100>";
    // E0FFF is the last escaped code point here, and the next row shows that E1000 is kept.
    QTest::newRow("last ignorable") << QString::fromUcs4(U"7\U000e0fff") << "7<U+E0FFF>";
    QTest::newRow("just past the ignorables") << QString::fromUcs4(U"\U000e1000") << QString::fromUcs4(U"\U000e1000");
    QTest::newRow("emoji stays") << QString::fromUcs4(U"\U0001f3be") << QString::fromUcs4(U"\U0001f3be");
    // A lone high surrogate is shown as U+FFFD and not as an escape.
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << "\ufffd";
}

void TestReadCount::showsInvisibleCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QCOMPARE(visibleText(text), shown);
}

// The windows find each counter's box and arrows by name, and View Summary
// reads the service game's counters first, as one run.
void TestReadCount::counterTable()
{
    // Collects every box and arrows name so that a duplicate found anywhere in the table fails the
    // test.
    QSet<QString> names;
    for (const CounterInfo &info : counters) {
        for (const char *name : {info.box, info.arrows}) {
            QVERIFY2(!QString::fromLatin1(name).isEmpty(), info.caption);
            QVERIFY2(!names.contains(QString::fromLatin1(name)), name);
            names.insert(QString::fromLatin1(name));
        }
        // The failure message names the box, because a counter with an empty caption has nothing
        // else to name it by.
        QVERIFY2(!counterCaption(info).trimmed().isEmpty(), info.box);
        // Counters whose ids are below serviceCounterCount must belong to the ServiceGame group,
        // and every other counter must not.
        const bool service = int(info.id) < serviceCounterCount;
        QCOMPARE(info.group == CounterGroup::ServiceGame, service);
        // Each counter's group must be no lower than that of the counter with the previous id, so
        // the groups appear in enum order; because the service counters come first, ServiceGame
        // must compare below the other groups.
        if (int(info.id) > 0) // each group's counters one run, the groups in their order
            QVERIFY2(info.group >= counterInfo(CounterId(int(info.id) - 1)).group, info.box);
    }
    // Two unique names per counter means the table holds exactly counterCount entries.
    QCOMPARE(names.size(), 2 * counterCount);

    // The captions are compared exactly, including the runs of spaces before each parenthesis.
    QCOMPARE(groupCaption(CounterGroup::PointsLost), QStringLiteral("Points Lost      (not including serve)"));
    QCOMPARE(groupCaption(CounterGroup::PointsWon), QStringLiteral("Points Won      (not including serve)"));
    QCOMPARE(groupCaption(CounterGroup::ServiceGame), QStringLiteral("Service Game"));
}

// Runs the tests without a GUI application; the moc output is included because TestReadCount is a
// Q_OBJECT defined in this source file.
QTEST_GUILESS_MAIN(TestReadCount)
#include "tst_readcount.moc"
