#pragma once

#include "print/common/page.h"

#include <QString>
#include <QStringList>
#include <span>
#include <utility>

class TFormModel;
struct TOsoba;

// Shared steps of the page fills and layouts of the forms.
namespace pagefill {

constexpr double kBandWidth = 190.1; // the printed width of a page's band
// The two amount columns of the forms' rows: the taxpayer's and the spouse's.
constexpr double kPairLeft[2] = {118.0, 153.7};
constexpr double kPairWidth[2] = {36.0, 36.2};
constexpr double kSingleWidth = 72.0; // one amount across both columns

// A label of the official form wrapped in its box.
void Label(TPitPage &page, double left, double top, double width, double height,
           const QString &text, double size = 6.5, bool bold = false, bool shaded = true);
// A section heading ("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA") on a shaded strip.
void Section(TPitPage &page, double top, const QString &text, double height = 5.0);
// An amount box named "F" + position, captioned "35.", in whole zlotys when
// the form's table says so or the position is a count.
TQRCurrBox *AmountBox(TPitPage &page, const TFormModel &model, int n, double left, double top,
                      double width, double height);
// A framed text value with its caption.
TQRTextBox *TextBox(TPitPage &page, double left, double top, double width, double height,
                    const QString &caption, TTextAlignment align = taLeftJustify);
// Every amount box of the page takes the model's value when the model prints
// the position, and prints nothing otherwise (a printed 0 shows 0,00).
void FillAmounts(const TPitPage &page, const TFormModel &model, int first, int last);
QString Upper(const QString &text);
QString Lines(const QStringList &lines); // joined with line breaks, upper case

// The head note of the forms: who fills which fields and how.
void FormHead(TPitPage &page);
// The head of a return (PIT-36, PIT-37): the two NIPs, the office's boxes 3
// and 4, the symbol with the title, and the year 5 ("F5").
void ReturnHead(TPitPage &page, const QString &symbol);
// The values of that head and of part B: the NIPs (the spouse's only when
// filing jointly), the year, the filing method, the office 7, the purpose 8
// and both persons from 9 and 22 (see FillPerson for the postal code).
void FillReturnHead(const TPitPage &page, const TFormModel &model, bool postalCodeAsStored = false);
// The head of a return of one person (PIT-38): the NIP 1, the office's
// boxes 2 and 3, the symbol with the title, and the year 4 ("F4").
void PersonReturnHead(TPitPage &page, const QString &symbol);
// The values of that head and of parts A and B: the NIP, the year, the office
// 5 ("F5"), the purpose 6 (squares "F6_1", "F6_2") and the person from 7.
void FillPersonReturnHead(const TPitPage &page, const TFormModel &model);
// The rows of the frame under a return's head ("Podstawa prawna:", "Składający:",
// …): each head in bold and its text beside it. The frame starts at 44.0 and
// is frameHeight high; the rows start at `first` and stand `step` apart.
using BasisRow = std::pair<const char *, const char *>;
struct BasisLayout {
    double frameHeight, first, textHeight, textSize, step;
};
void LegalBasis(TPitPage &page, std::span<const BasisRow> rows, const BasisLayout &layout);
// Parts A and B of a one-person return under its head: the office 5, the
// purpose 6 (squares "F6_1", "F6_2") and the person from 7 with the address.
void PersonReturnParts(TPitPage &page, const QString &titleA, const QString &titleB);
// Position 6 from `top`: the four filing methods with their squares "F6_1"
// to "F6_4".
void FilingMethods(TPitPage &page, double top, double height, const char *const methods[4]);
// The form's symbol in large letters and its title beside it.
void FormTitle(TPitPage &page, const QString &symbol, const QString &title);
// A box in the top row with its caption and a NIP comb inside from combLeft,
// the comb named "F" + n.
void NipBox(TPitPage &page, int n, double left, double width, double combLeft,
            const QString &caption);
// The boxes of one person from position `first`: surname, first name, birth
// date and PESEL in two rows from `top`, and with the address the nine boxes
// of three more rows (voivodeship … post office). Each is named "F" + position.
// A form without the PESEL has the birth date across the second row and its
// address from first + 3.
void PersonBoxes(TPitPage &page, int first, double top, bool address, bool pesel = true);
// The person's data upper-cased into the boxes that PersonBoxes made (the
// postal code too, unless the form prints it as stored); all empty when the
// person is not shown.
void FillPerson(const TPitPage &page, int first, const TOsoba &person, bool shown, bool address,
                bool pesel = true, bool postalCodeAsStored = false);
// The text box named "F" + n gets the text.
void SetText(const TPitPage &page, int n, const QString &text);
// A footer drawn with labels, for the forms whose footer has no kind of its
// own: the symbol with its version and the page of the count.
void LabelFooter(TPitPage &page, double left, double top, const QString &symbol,
                 const QString &version, int pageNo, int pageCount);
// The form's own footer: its symbol with the version and the page's number.
void PitFooter(TPitPage &page, double left, double top, TFormularz form, const QString &version,
               int pageNo);
// The public-benefit organisation from `top` under its title: the note that the
// amount is at most 1% of the tax of position taxPosition (noteHeight high),
// the name `first`, the KRS number first + 1 and the amount first + 2. Gives the
// bottom of the amount.
double PublicBenefit(TPitPage &page, const TFormModel &model, double top, const QString &title,
                     int first, int taxPosition, double noteHeight);
// The warning of the penalty for false statements across the band.
void PenaltyNote(TPitPage &page, double top, double height);
// The heads "podatnik" and "małżonek" over the two amount columns.
void PairHeads(TPitPage &page, double top, double height);
// A row of the form: its label left and one amount across both columns ...
TQRCurrBox *AmountRow(TPitPage &page, const TFormModel &model, int n, double top, double height,
                      const QString &label);
// ... or the taxpayer's amount n and the spouse's n + 1 in the two columns.
void PairRow(TPitPage &page, const TFormModel &model, int n, double top, double height,
             const QString &label);

} // namespace pagefill
