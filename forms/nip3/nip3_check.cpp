// The findings of NIP-3, in the order of the form.
#include "app/dm.h"
#include "forms/nip3/nip3.h"

void TNip3::CheckForm() {
    CheckPurpose("NIP podatnika nie podany", "Nieprawidłowy NIP podatnika");
    CheckPesel();
    CheckName(10, Osoba(kRolePodatnik).Imie);
    Require(11, Text(11).isEmpty(), "Drugie imię nie podane");
    CheckName(11, Text(11));
    CheckParents();
    CheckBirthAndDocuments();
    CheckForeignIdsAndResidence();

    Require(39, GetBox(38, 0) && !GetDate(39).isValid(), "Data zameldowania nie podana");
    CheckAddress(40, GetBox(38, 0));
    CheckAccount(53, AccountStarted(53, 57));
    Require(61, Text(61).isEmpty(), "Imię nie podane");
    Require(62, Text(62).isEmpty(), "Nazwisko nie podane");
}

// A first name (10, or the second name at 11) against the sex ticked in 16.
void TNip3::CheckName(int n, const QString &name) {
    if (name.isEmpty())
        return;
    if (GetBox(16, 2) && dm_.IsFemaleFirstName(name))
        AddError(n, QString::fromUtf8("W poz. 16 zaznaczono płeć: mężczyzna a wprowadzono imię "
                                      "żeńskie (") +
                        name + ")");
    if (GetBox(16, 1) && dm_.IsMaleFirstName(name))
        AddError(n, QString::fromUtf8("W poz. 16 zaznaczono płeć: kobieta a wprowadzono imię "
                                      "męskie (") +
                        name + ")");
}

void TNip3::CheckParents() {
    const QString &father = Text(12);
    Require(12, father.isEmpty(), "Imię ojca nie podane");
    if (!father.isEmpty() && dm_.IsFemaleFirstName(father))
        AddError(12, QString::fromUtf8("Imię ojca - wprowadzono imię żeńskie (") +
                         father.trimmed() + ")");
    const QString &mother = Text(13);
    Require(13, mother.isEmpty(), "Imię matki nie podane");
    if (!mother.isEmpty() && dm_.IsMaleFirstName(mother))
        AddError(13, QString::fromUtf8("Imię matki - wprowadzono imię męskie (") +
                         mother.trimmed() + ")");
}
