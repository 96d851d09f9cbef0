#pragma once

#include "print/common/fieldtable.h"
#include "tests/support/attachment_fixture.h"
#include "tests/support/pdf_words.h"

#include <QRectF>
#include <QString>
#include <gtest/gtest.h>
#include <span>
#include <vector>

// The pages laid out from a table of fields (NIP-1, NIP-3), as their tests read them.

// The field of position n among a page's fields.
inline const fieldtable::Field &FieldIn(std::span<const fieldtable::Field> fields, int n) {
    for (const fieldtable::Field &f : fields)
        if (f.n == n)
            return f;
    ADD_FAILURE() << "no field " << n;
    return fields.front();
}

// The room of a field's value on the paper: below its caption, down to its
// bottom line (which an overprinted text may touch).
inline QRectF ValueBox(const fieldtable::Field &f) {
    return PaperBox(f.left, f.top + 2.5, f.width, f.height - 2.0);
}

// The words in a box joined: a comb's characters stand apart.
inline QString JoinedIn(const std::vector<PdfWord> &words, int page, const QRectF &box) {
    QString text;
    for (const PdfWord &w : WordsIn(words, page, box))
        text += w.text;
    return text;
}
