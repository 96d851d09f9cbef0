#include "exchange/cp1250.h"
#include "exchange/winini.h"
#include "tests/exchange/exchange_fixture.h"

#include <gtest/gtest.h>

namespace {

QByteArray Cp1250(const char *utf8) {
    return ToCp1250(QString::fromUtf8(utf8));
}

TEST(WinIni, ReadsTheWayWindowsDoes) {
    TWinIni ini;
    ASSERT_EQ(ini.Parse(Cp1250("; komentarz\r\n"
                               "klucz=poza sekcją\r\n"
                               "[Formularze]\r\n"
                               "  Katalog  =  C:\\Biuro IPS\\  \r\n"
                               "katalog=drugi raz\r\n"
                               "cytat=\"  w cudzysłowie  \"\r\n"
                               "apostrof='x'\r\n"
                               "niedomknięty=\"x\r\n"
                               ";ukryty=1\r\n"
                               "bez znaku równości\r\n"
                               "=bez klucza\r\n"
                               "puste=\r\n"
                               "[wariant-1]\n"
                               "Nazwisko=Żółkiewski\n"
                               "[FORMULARZE]\r\n"
                               "nowy=nie\r\n"
                               "[ bez końca\r\n"
                               "a=b")),
              TWinIni::Status::Ok);
    const struct {
        const char *section, *key, *value;
    } cases[] = {
        {"formularze", "katalog", "C:\\Biuro IPS\\"},
        {"FORMULARZE", "KATALOG", "C:\\Biuro IPS\\"},
        {"formularze", "cytat", "  w cudzysłowie  "},
        {"formularze", "apostrof", "x"},
        {"formularze", "niedomknięty", "\"x"},
        {"formularze", ";ukryty", "<brak>"},
        {"formularze", "bez znaku równości", "<brak>"},
        {"formularze", "puste", ""},
        {"formularze", "nowy", "<brak>"}, // a repeated section is not read again
        {"formularze", "klucz", "<brak>"},
        {"wariant-1", "nazwisko", "Żółkiewski"},
        {"bez końca", "a", "b"},
        {"brak", "katalog", "<brak>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.Value(U(c.section), U(c.key), "<brak>"), U(c.value)) << c.key;
    EXPECT_TRUE(ini.HasSection("Wariant-1"));
    EXPECT_FALSE(ini.HasSection("wariant-2"));
}

TEST(WinIni, OnlyWindows1250TextIsRead) {
    const struct {
        const char *what;
        QByteArray bytes;
        bool text;
    } cases[] = {
        {"Windows-1250 with Polish letters", Cp1250("[a]\r\nb=Łódź żółć ĄĘŚŹŻ\r\n"), true},
        {"plain ASCII", "[a]\nb=c\n", true},
        {"empty", "", true},
        {"tab and end-of-file mark", "[a]\tb=c\x1a", true},
        {"UTF-8 Polish letters", QString::fromUtf8("[a]\nb=Łódź\n").toUtf8(), false},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[a]\nb=c\n", false},
        {"UTF-16", QByteArray("\xFF\xFE[\0a\0]\0", 8), false},
        {"NUL byte", QByteArray("[a]\nb=\0c", 8), false},
        {"byte undefined in Windows-1250", "[a]\nb=\x98", false},
        {"control byte", "[a]\nb=\x07", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsCp1250Text(c.bytes), c.text) << c.what;
        TWinIni ini;
        EXPECT_EQ(ini.Parse(c.bytes) == TWinIni::Status::Ok, c.text) << c.what;
        if (!c.text) {
            EXPECT_FALSE(ini.HasSection("a")) << c.what;
        }
    }
}

TEST(WinIni, MissingFileOrFolderIsUnreadable) {
    TWinIni ini;
    EXPECT_EQ(ini.Load("/nonexistent/Danest.dta"), TWinIni::Status::Unreadable);
    EXPECT_EQ(ini.Load(IpsFixtures()), TWinIni::Status::Unreadable) << "a folder";
}

TEST(Cp1250, EveryDefinedByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (!IsUndefinedCp1250(static_cast<unsigned char>(b)))
            all += char(b);
    const QString text = FromCp1250(all);
    EXPECT_EQ(ToCp1250(text), all);
    EXPECT_EQ(FromCp1250(Cp1250("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ")), U("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"));
    EXPECT_EQ(ToCp1250(U("€ 日")), QByteArray("\x80 ?"));
}

} // namespace
