#pragma once

#include "tests/support/pdf_words.h"
#include "tests/support/store_fixture.h"

#include <QRectF>
#include <vector>

// A store with a taxpayer who files PIT-37 with the attachments PIT/O and
// PIT/D, and the printouts of both attachments registered.
class AttachmentPrintTest : public StoreTest {
  protected:
    void SetUp() override;
    // sposob 0 files alone, 1 jointly; spouse: the register holds the
    // spouse's data (Kowalska Anna).
    int Taxpayer(int sposob, bool spouse = true);
    // PIT/O 1: parts B and C, the kind of another relief, one donee; PIT/O 2:
    // a donee only.
    void AddPitO(int id);
    // PIT/D with the loan interest, its split, an expense and the savings relief.
    void AddPitD(int id);
    // The words of the form's PDF, in full or as overprint, for the taxpayer
    // (role 0) or the spouse (1).
    std::vector<PdfWord> Render(int formCode, int id, int nrZal, bool overprint, int role = 0);
};

// A box of a full-print page (millimetres within the page's band) on the paper.
QRectF PaperBox(double left, double top, double width, double height);
// Zloty as the store keeps them (ten-thousandths).
qlonglong Zl(double zloty);
