#pragma once

// A couple whose every form has every position filled in, so that each
// position of each printed page shows a value.
#include "app/globals.h"
#include "app/schema.h"
#include "forms/nip1/nip1.h"
#include "forms/nip3/nip3.h"
#include "forms/pit2k/pit2k.h"
#include "forms/pit36/pit36.h"
#include "forms/pit36l/pit36l.h"
#include "forms/pit37/pit37.h"
#include "forms/pit38/pit38.h"
#include "forms/pitb/pitb.h"
#include "forms/pitd/pitd.h"
#include "forms/pitm/pitm.h"
#include "forms/pito/pito.h"
#include "forms/pitz/pitz.h"
#include "forms/pitzg/pitzg.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "tests/forms/forms_fixture.h"

#include <map>

namespace fullforms {

// A text of its kind for a text position, told by its caption: identifiers
// as the register keeps them, other texts two short words.
inline QString TextFor(const Position &p) {
    const QString caption = QString::fromUtf8(p.caption);
    const struct {
        const char *key, *text;
    } kinds[] = {
        {"REGON", "123456785"},
        {"PESEL", "44051401359"},
        {"Identyfikacji", "526-025-09-95"},
        {"NIP", "526-025-09-95"},
        {"KRS", "0000012345"},
        {"Kod pocztowy", "00-950"},
        {"PKD", "5153"},
        {"E-mail", "biuro@gesla.pl"},
        {"Numer rachunku", "12 1020 1026 0000 1102 0046 6891"},
        {"Telefon", "22 621 00 11"},
        {"Faks", "22 621 00 12"},
        {"Kod kraju", "DE"},
    };
    for (const auto &k : kinds)
        if (caption.contains(QString::fromUtf8(k.key), Qt::CaseInsensitive))
            return QString::fromUtf8(k.text);
    return QString::fromUtf8("Gęślą %1").arg(p.number);
}

// The stored value of one row of a form's table of positions.
inline QVariant ValueFor(const Position &p) {
    switch (p.kind) {
    case PosKind::Input:
        return RawZl("123.45");
    case PosKind::Number:
        return p.Has(kYear) ? 2005 : 3;
    case PosKind::Box:
        // of a group only the first box, of a box standing alone every one
        return (p.Has(kOneOfTwo) || p.Has(kOneAtMost)) ? int(p.box == 1) : 1;
    case PosKind::Memo:
        return QString::fromUtf8("Gęślą pierwsza %1\nGęślą druga").arg(p.number);
    case PosKind::Text:
        return TextFor(p);
    case PosKind::Date:
        return QString("2007-03-15");
    default:
        return {};
    }
}

inline std::vector<const FormDef *> Defs() {
    return {&Pit36Def(), &Pit36LDef(), &Pit37Def(), &Pit38Def(), &PitBDef(),
            &PitDDef(),  &Pit2KDef(),  &PitMDef(),  &PitODef(),  &PitZDef(),
            &PitZGDef(), &Nip1Def(),   &Nip3Def()};
}

} // namespace fullforms

class FullFormsTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterPrintCommands();
        Settings() = GlobalSettings{};
    }

    // The couple filing jointly with the main return `glowny` and one of
    // every attachment for each person, every form's row filled in.
    int Taxpayer(const QString &glowny) {
        if (auto it = taxpayers_.find(glowny); it != taxpayers_.end())
            return it->second;
        return taxpayers_[glowny] = NewTaxpayer(glowny);
    }

    // Another such couple, every text of whose register row and forms begins
    // with `prefix`.
    int TaxpayerWithPrefix(const QString &glowny, const QString &prefix) {
        const QString key = glowny + "|" + prefix;
        if (auto it = taxpayers_.find(key); it != taxpayers_.end())
            return it->second;
        const int id = taxpayers_[key] = NewTaxpayer(glowny);
        QStringList person;
        for (const char *column : {"Nazwisko", "Imie", "Pesel", "Kraj", "Wojew", "Powiat", "Gmina",
                                   "Ulica", "Posesja", "Lokal", "Miasto", "KodPoczt", "Poczta"})
            person << column << QString("M") + column;
        Prefix("Podatnik", person, id, prefix);
        for (const FormDef *def : fullforms::Defs()) {
            QStringList texts;
            for (const schema::Column &c : schema::Find(def->Table())->columns)
                if ((c.type == schema::ColType::Text || c.type == schema::ColType::Memo) &&
                    !def->KeyColumns().contains(c.name))
                    texts << c.name;
            Prefix(def->Table(), texts, id, prefix);
        }
        return id;
    }

    // The main return of the taxpayer who files a form: the form itself, or
    // PIT-36 for an attachment.
    static QString MainFor(int formCode) {
        for (int main : {kPit36, kPit36L, kPit37, kPit38})
            if (formCode == main)
                return FormSymbols[main];
        return FormSymbols[kPit36];
    }

    std::unique_ptr<FormPrintout> Printout(int formCode, int id = 0) {
        const PrintoutFactory *factory = printouts::Find(formCode);
        EXPECT_NE(factory, nullptr);
        if (!factory)
            return nullptr;
        return (*factory)(*dm, PrintTarget{id ? id : Taxpayer(MainFor(formCode)), 0, 1});
    }

  private:
    int NewTaxpayer(const QString &glowny) {
        QVariantMap changes{{"Glowny", glowny}, {"Lokal", "5"}, {"MLokal", "5"}};
        for (const char *count : {"PitBPod", "PitBMal", "PitDPod", "PitDMal", "Pit2K", "PitMPod",
                                  "PitMMal", "PitO", "PitZPod", "PitZMal", "Nip1Pod", "Nip1Mal",
                                  "Nip3Pod", "Nip3Mal", "PitZGPod", "PitZGMal"})
            changes[count] = 1;
        const int id = Couple(1, changes);
        for (const FormDef *def : fullforms::Defs())
            for (const char *rodz : {"P", "M"})
                if (FillRow(*def, id, rodz))
                    break; // a form of the couple has one row
        for (const char *rodz : {"P", "M"})
            Insert("Zagranica", {{"PodatId", id},
                                 {"Rodz", rodz},
                                 {"NrZal", 1},
                                 {"Pole", 25},
                                 {"Przychod", RawZl("777.00")},
                                 {"Koszty", RawZl("111.00")}});
        return id;
    }

    // The texts that are not empty begin with the prefix, in one statement.
    void Prefix(const QString &table, const QStringList &columns, int id, const QString &prefix) {
        if (columns.isEmpty())
            return;
        QStringList sets;
        QVariantList values;
        for (const QString &column : columns) {
            sets << QString("%1 = CASE WHEN %1 <> '' THEN ? || %1 ELSE %1 END").arg(column);
            values << prefix;
        }
        values << id;
        ASSERT_TRUE(dm->Exec(
            QString("UPDATE %1 SET %2 WHERE PodatId = ?").arg(table, sets.join(", ")), values))
            << table.toStdString();
    }

    // Inserts the person's row of the form's table; false for a form of the
    // couple (its table has no person's role).
    bool FillRow(const FormDef &def, int id, const char *rodz) {
        QVariantMap row{{"PodatId", id}};
        const bool perPerson = def.KeyColumns().contains("Rodz");
        if (perPerson)
            row["Rodz"] = rodz;
        if (def.KeyColumns().contains("NrZal"))
            row["NrZal"] = 1;
        for (int r : def.StoredRows()) {
            const Position &p = def.Positions()[r];
            if (p.kind == PosKind::Derived)
                continue;
            QVariant value = fullforms::ValueFor(p);
            const int length = schema::TextLength(def.Table(), def.Column(r));
            if (value.typeId() == QMetaType::QString && length > 0)
                value = value.toString().left(length);
            row[def.Column(r)] = value;
        }
        Insert(def.Table(), row);
        return !perPerson;
    }

    std::map<QString, int> taxpayers_;
};
