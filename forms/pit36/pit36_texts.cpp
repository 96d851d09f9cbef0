// The wording of PIT-36 (12) as the editor and the printed pages show it:
// the head notes, the titles of the parts, the additional information of
// part C, the income tables and the lines of the deductions and the tax with
// the parts they stand in.
#include "forms/pit36/pit36.h"

#include <cstring>

const char *const kPit36FilingMethods[4] = {
    "1. indywidualnie",
    "2. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy",
    "3. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy",
    "4. w sposób przewidziany dla osób samotnie wychowujących dzieci"};

const std::pair<const char *, const char *> kPit36Basis[4] = {
    {"Podstawa prawna:",
     "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
     "(Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”."},
    {"Składający:",
     "Formularz przeznaczony jest dla podatników, którzy w roku podatkowym uzyskali dochody "
     "opodatkowane na ogólnych zasadach przy zastosowaniu skali podatkowej, w tym z "
     "pozarolniczej działalności gospodarczej, działów specjalnych produkcji rolnej, najmu "
     "oraz ze źródeł przychodów położonych za granicą, a także dla podatników rozliczających "
     "się wspólnie z małżonkiem lub w sposób przewidziany dla osób samotnie wychowujących "
     "dzieci, jeżeli nie są obowiązani do złożenia zeznania PIT-37."},
    {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
    {"Miejsce składania:",
     "Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy według miejsca "
     "zamieszkania podatnika w ostatnim dniu roku podatkowego, a w przypadku małżonków – "
     "właściwy według miejsca zamieszkania jednego z nich."},
};

const char *Pit36Section(const char *letter) {
    static const std::pair<const char *, const char *> titles[] = {
        {"A", "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"},
        {"B", "B. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA"},
        {"B.1", "B.1. DANE PODATNIKA"},
        {"B.2", "B.2. DANE MAŁŻONKA"},
        {"C", "C. INFORMACJE DODATKOWE"},
        {"D", "D. DOCHODY / STRATY PODATNIKA I MAŁŻONKA"},
        {"D.1", "D.1. DOCHODY / STRATY PODATNIKA"},
        {"D.2", "D.2. DOCHODY / STRATY MAŁŻONKA"},
        {"D.3", "D.3. DOCHODY MAŁOLETNICH DZIECI"},
        {"E", "E. ODLICZENIA OD DOCHODU"},
        {"F", "F. DOLICZENIA DO DOCHODU I ZMNIEJSZENIA STRATY"},
        {"G", "G. OBLICZENIE PODATKU"},
        {"H", "H. ODLICZENIA OD PODATKU"},
        {"I", "I. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"},
        {"J", "J. PODATEK OD ODPŁATNEGO ZBYCIA NIERUCHOMOŚCI I ZRYCZAŁTOWANY PODATEK DOCHODOWY"},
        {"K", "K. KWOTA DO ZAPŁATY / NADPŁATA"},
        {"L", "L. ZRYCZAŁTOWANY PODATEK, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY, WPŁACONY W "
              "POSZCZEGÓLNYCH MIESIĄCACH"},
        {"M", "M. ODSETKI, O KTÓRYCH MOWA W ART. 22e USTAWY, WPŁACONE W POSZCZEGÓLNYCH MIESIĄCACH"},
        {"N", "N. ZALICZKI NALEŻNE ZA POSZCZEGÓLNE MIESIĄCE (KWARTAŁY)"},
        {"N.1", "N.1. ZALICZKI PODATNIKA, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY"},
        {"N.2", "N.2. ZALICZKI MAŁŻONKA, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY"},
        {"N.3", "N.3. ZALICZKI PODATNIKA, O KTÓRYCH MOWA W ART. 44 UST. 1a I 7 USTAWY"},
        {"N.4", "N.4. ZALICZKI MAŁŻONKA, O KTÓRYCH MOWA W ART. 44 UST. 1a I 7 USTAWY"},
        {"O", "O. INFORMACJA O ZAŁĄCZNIKACH"},
        {"P", "P. INFORMACJE UZUPEŁNIAJĄCE"},
        {"R", "R. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU "
              "PUBLICZNEGO (OPP)"},
        {"S", "S. PODPIS PODATNIKA (MAŁŻONKA) / PEŁNOMOCNIKA"},
        {"T", "T. ADNOTACJE URZĘDU SKARBOWEGO"},
    };
    for (const auto &[key, title] : titles)
        if (std::strcmp(key, letter) == 0)
            return title;
    return "";
}

const char *const kPit36PartC[4] = {
    "uzyskiwał przychody wyłącznie z emerytury - renty zagranicznej",
    "był obowiązany do sporządzania dokumentacji, o której mowa w art.25a ust.1 ustawy",
    "korzysta, w roku podatkowym wykazanym w poz.5, ze zwolnienia na podstawie art.44 ust.7a "
    "ustawy",
    "w jednym z pięciu lat poprzedzających rok podatkowy korzystał ze zwolnienia na podstawie "
    "art.44 ust.7a ustawy i doliczył je do dochodu zgodnie z art.44 ust.7f ustawy",
};

const char *const kPit36IncomeColumns[6] = {
    "Źródła przychodów", "Przychód",     "Koszty uzyskania przychodów",
    "Dochód (b-c)",      "Strata (c-b)", "Zaliczka należna",
};

const char *const kPit36Sources[9] = {
    "Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej i "
    "spółdzielczego stosunku pracy, zasiłki pieniężne z ubezpieczenia społecznego",
    "Emerytury - renty krajowe",
    "Pozarolnicza działalność gospodarcza",
    "Działy specjalne produkcji rolnej",
    "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy",
    "Najem, podnajem, dzierżawa, poddzierżawa oraz inne umowy o podobnym charakterze",
    "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy",
    "Inne źródła",
    "Razem",
};

const char *const kPit36Exempt = "Dochód zwolniony na podstawie art. 44 ust. 7a ustawy";

const char *Pit36LineText(int first) {
    static const std::pair<int, const char *> lines[] = {
        {127, "Dochody małoletnich dzieci - kwoty z poz. 30 załączników PIT/M"},
        {129, "Zaliczki od dochodów małoletnich dzieci - kwoty z poz. 31 załączników PIT/M"},
        {131, "Dochody zwolnione od podatku na podstawie art. 21 ust. 1 pkt 63a ustawy"},
        {133, "Straty z lat ubiegłych"},
        {135, "Składki na ubezpieczenia społeczne podlegające odliczeniu od dochodu (w tym "
              "zapłacone w innym państwie)"},
        {137, "Dochód po odliczeniach (poz. 82 + poz. 127 - poz. 131 - poz. 133 - poz. 135 oraz "
              "poz. 125 + poz. 128 - poz. 132 - poz. 134 - poz. 136)"},
        {139, "Odliczenia od dochodu wykazane w części B załącznika PIT/O"},
        {141, "Odsetki od kredytu (pożyczki) mieszkaniowego - kwota z części B.1 załącznika PIT/D"},
        {142, "Dodatkowa obniżka"},
        {144, "Wydatki mieszkaniowe podlegające odliczeniu od dochodu - kwota z części B.3 "
              "załącznika PIT/D"},
        {145, "Kwota odliczenia wydatków mieszkaniowych w roku podatkowym"},
        {146, "Kwota wydatków mieszkaniowych do odliczenia w latach następnych"},
        {147, "Dochody zwolnione od podatku na podstawie przepisów o specjalnych strefach "
              "ekonomicznych"},
        {149, "Kwoty odliczeń, do których utracono prawo"},
        {151, "Kwoty zwiększające podstawę obliczenia podatku"},
        {153, "Kwoty zmniejszające stratę z pozarolniczej działalności gospodarczej"},
        {155, "Kwoty zmniejszające stratę z działów specjalnych produkcji rolnej"},
        {157, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniu"},
        {159, "Strata z działów specjalnych produkcji rolnej po zmniejszeniu"},
        {161, "Dochód do opodatkowania (poz. 137 + poz. 138 - poz. 139 - poz. 140 - poz. 141 - "
              "poz. 142 - poz. 143 - poz. 145 - poz. 147 - poz. 148 + poz. 151 + poz. 152)"},
        {162, "Dochody z zagranicy uwzględniane przy ustalaniu stopy procentowej - kwoty z "
              "załączników PIT/ZG"},
        {164, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych); przy wspólnym "
              "opodatkowaniu - połowa dochodu z poz. 161"},
        {165, "Podatek od podstawy obliczenia, obliczony zgodnie z art. 27 ust. 1 ustawy (przy "
              "wspólnym opodatkowaniu - dwukrotność podatku)"},
        {166, "Kwoty zwiększające podatek"},
        {167, "Podatek zapłacony za granicą, o którym mowa w art. 27 ust. 9 i 9a ustawy - kwoty "
              "z załączników PIT/ZG"},
        {169, "Podatek (poz. 165 + poz. 166 - poz. 167 - poz. 168)"},
        {170, "Składka na ubezpieczenie zdrowotne podlegająca odliczeniu od podatku"},
        {172, "Odliczenia od podatku wykazane w części C załącznika PIT/O"},
        {174, "Ulgi mieszkaniowe podlegające odliczeniu od podatku - kwota z części C.2 "
              "załącznika PIT/D"},
        {175, "Kwota ulg mieszkaniowych odliczana w roku podatkowym"},
        {176, "Kwota ulg mieszkaniowych do odliczenia w latach następnych"},
        {177, "Podatek po odliczeniach (poz. 169 - poz. 170 - poz. 171 - poz. 172 - poz. 173 - "
              "poz. 175)"},
        {178, "Zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego"},
        {180, "Podatek należny (po zaokrągleniu do pełnych złotych) (poz. 177 + poz. 178 + "
              "poz. 179)"},
        {181, "Suma należnych zaliczek (poz. 83 + poz. 126 + poz. 129 + poz. 130)"},
        {182, "Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek (poz. 180 - "
              "poz. 181)"},
        {183, "Różnica pomiędzy sumą należnych zaliczek a podatkiem należnym (poz. 181 - "
              "poz. 180)"},
        {184, "Suma zaliczek wpłaconych przez podatnika oraz pobranych przez płatników"},
        {185, "Podatek od dochodu z odpłatnego zbycia nieruchomości i praw, o którym mowa w "
              "art. 30e ustawy"},
        {187, "Zryczałtowany podatek, o którym mowa w art. 29, 30 i 30a ustawy, niepobrany "
              "przez płatnika"},
        {189, "Zryczałtowany podatek od przychodów z zagranicy, o których mowa w art. 30a "
              "ust. 1 pkt 1-5 ustawy"},
        {191, "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy"},
        {193, "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 10 ustawy"},
        {195, "Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą "
              "(po zaokrągleniu do pełnych złotych)"},
        {197, "Różnica pomiędzy podatkiem zapłaconym za granicą a zryczałtowanym podatkiem "
              "(po zaokrągleniu do pełnych złotych)"},
        {199, "KWOTA DO ZAPŁATY (poz. 180 + poz. 185 + poz. 186 + poz. 187 + poz. 188 + "
              "poz. 195 + poz. 196 - poz. 184 - poz. 197 - poz. 198)"},
        {200, "NADPŁATA (poz. 184 + poz. 197 + poz. 198 - poz. 180 - poz. 185 - poz. 186 - "
              "poz. 187 - poz. 188 - poz. 195 - poz. 196)"},
    };
    for (const auto &[n, text] : lines)
        if (n == first)
            return text;
    return "";
}

const std::vector<Pit36LinePart> &Pit36LineParts(int page) {
    static const std::vector<Pit36LinePart> page3 = {
        {"D.3", {127, 129}},
        {"E", {131, 133, 135, 137, 139, 141, 142, 144, 145, 146, 147}},
        {"F", {149, 151, 153, 155, 157, 159}},
        {"G", {161, 162, 164}},
    };
    static const std::vector<Pit36LinePart> page4 = {
        {"G", {165, 166, 167, 169}, true},
        {"H", {170, 172, 174, 175, 176, 177}},
        {"I", {178, 180, 181, 182, 183, 184}},
        {"J", {185, 187, 189, 191, 193, 195, 197}},
        {"K", {199, 200}},
    };
    static const std::vector<Pit36LinePart> none;
    return page == 3 ? page3 : page == 4 ? page4 : none;
}

QString Pit36PartTitle(const Pit36LinePart &part) {
    const QString title = QString::fromUtf8(Pit36Section(part.letter));
    return part.continued ? title + QString::fromUtf8(" (ciąg dalszy)") : title;
}

bool Pit36PairLine(int first) {
    return !TPit36::IsSpousePosition(first) && TPit36::IsSpousePosition(first + 1);
}

const char *const kPit36Attachments[9] = {"PIT/B",  "PIT/D", "PIT-2K", "PIT/M",          "PIT/O",
                                          "PIT/ZG", "PIT/Z", "SSE-R",  "NIP-1 lub NIP-3"};
