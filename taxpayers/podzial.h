#pragma once

#include <QString>

class TDM;

// Learns addresses from the registered taxpayers: a county, municipality,
// town or postal code that exactly one registered address combination has
// fills the higher levels of the address.
class TPodzial {
  public:
    explicit TPodzial(TDM &dm) : dm_(dm) {}

    QString Kraj, Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta;

    // Each stores its argument and, on a unique match, the higher levels;
    // true for a unique match.
    bool ByPowiat(const QString &powiat);
    bool ByGmina(const QString &gmina);
    bool ByMiasto(const QString &miasto);
    bool ByKodPoczt(const QString &kodPoczt);

  private:
    void SetWojew(const QString &wojew);
    TDM &dm_;
};
