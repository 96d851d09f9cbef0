#include "forms/nip3/nip3.h"
#include "print/nip3/nip3pages.h"

namespace nip3layout {

fieldtable::Values Values(const TNip3 &m) {
    return {[&m](int n) -> QString {
                const TOsoba &o = m.Osoba(kRolePodatnik);
                switch (n) {
                case 1:
                    return o.NIP;
                case 9:
                    return o.Nazwisko;
                case 10:
                    return o.Imie;
                default:
                    break;
                }
                const QString address[] = {o.Kraj,    o.Wojew, o.Powiat, o.Gmina,    o.Ulica,
                                           o.Posesja, o.Lokal, o.Miasto, o.KodPoczt, o.Poczta};
                if (n >= 27 && n <= 36)
                    return address[n - 27];
                return m.Text(n);
            },
            [&m](int n) { return n == 14 ? m.BirthDate() : m.GetDate(n); },
            [&m](int n, int box) { return m.GetBox(n, box); }};
}

std::span<const int> AsStored() {
    static constexpr int kAsStored[] = {35, 48, 52};
    return kAsStored;
}

} // namespace nip3layout
