#pragma once

#include "tests/forms/forms_fixture.h"

#include <memory>
#include <set>

// The model of an identification form (NIP-1, NIP-3) of a couple's person:
// rows built from the form's complete row, changed as a case needs.
template <class Model> class IdentityFormTest : public FormsTest {
  protected:
    using RowMaker = QVariantMap (*)(const char *rodz);
    IdentityFormTest(const char *table, RowMaker complete) : table_(table), complete_(complete) {}

    int Taxpayer(const QVariantMap &changes = {}) {
        QVariantMap t = {{"Kraj", "Polska"}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            t[it.key()] = it.value();
        return Couple(0, t);
    }
    void AddRow(int id, const QVariantMap &changes = {}, const char *rodz = "P") {
        QVariantMap row = complete_(rodz);
        row["PodatId"] = id;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            row[it.key()] = it.value();
        Insert(table_, row);
    }
    std::unique_ptr<Model> Loaded(int id, int role = 0) {
        auto m = std::make_unique<Model>(dm.get());
        EXPECT_TRUE(m->Load(id, role));
        return m;
    }
    // The findings of Check at the given positions.
    Findings At(Model &m, const std::set<int> &positions) {
        m.Check();
        Findings out;
        for (const auto &f : ErrorsOf(*dm))
            if (positions.count(f.first))
                out.push_back(f);
        return out;
    }
    QVariant Stored(const QString &column, int id, const char *rodz = "P") {
        return dm->Scalar(
            QString("SELECT %1 FROM %2 WHERE PodatId=? AND Rodz=?").arg(column, table_),
            {id, rodz});
    }

  private:
    QString table_;
    RowMaker complete_;
};

inline bool IsRed(const FieldHint &h, const char *text) {
    return h.color == kHintRed && h.show && h.text == U(text);
}
inline bool IsReset(const FieldHint &h) {
    return h.color == 0 && !h.show && h.text.isEmpty();
}
