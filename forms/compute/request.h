#pragma once

#include <QString>
#include <QStringList>

class TDM;

// The arguments of the headless commands that name one form of one taxpayer:
// --podatnik ID --form SYMBOL [--rodz P|M] [--zal N], and for the commands
// that write a file also --out FILE [--overprint].
struct FormRequest {
    int podatId = 0;
    QString form;
    QString rodz = "P";
    int nrZal = 1;
    bool nrZalGiven = false;
    QString out;
    bool overprint = false;
};

// False with the reason when the arguments are not a request.
bool ParseFormRequest(const QStringList &args, bool withOutput, FormRequest *r, QString *error);
// The form code of a symbol ("PIT-37"), letter case ignored; -1 when unknown.
int FormCodeOf(const QString &symbol);
// Opens the store in the data folder for a command: an exit code of
// headless::ExitCode (done, or the store cannot be opened, with the reason).
int OpenStoreForCommand(TDM &dm, QString *error);
// Whether --rodz and --zal fit the form: the spouse only for the forms filled
// per person, an attachment number other than 1 only for numbered ones; the
// reason when not.
bool RequestFitsForm(int formCode, const FormRequest &r, QString *error);
// The main return an attachment goes with: 37 for "PIT-37", 36 for "PIT-36",
// 28 for anything else in the taxpayer's row.
int MainReturnOf(TDM &dm, int podatId);
// Whether the taxpayer has the form's row (for the person and attachment
// number where the form keeps them); the reason when not.
bool FormRowExists(TDM &dm, int formCode, const FormRequest &r, QString *error);
