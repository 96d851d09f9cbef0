#pragma once

#include <QString>

class TDM;

// The accounting office and its representative, kept in the one row of Domysl.
struct TBiuro {
    QString NIP, Nazwa, AdresKor, Kraj, Wojew, Powiat, Gmina, Ulica, Posesja, Lokal, Miasto,
        KodPoczt, Poczta, RepNIP, RepImie, RepNazwisko, RepAdresKor;

    void Load(TDM &dm);
    // Writes every member; false with the engine's message in dm.LastError().
    bool Save(TDM &dm) const;
    QString NipDigits() const { return Digits(NIP); }
    QString RepNipDigits() const { return Digits(RepNIP); }

  private:
    static QString Digits(const QString &text);
};
