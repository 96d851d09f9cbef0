#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

// The "&Zapisz" (default) and "&Anuluj" pair at the bottom of a dialog;
// "&Anuluj" rejects the dialog, "&Zapisz" is the caller's to connect.
struct SaveCancelButtons {
    QPushButton *save;
    QPushButton *cancel;
    QBoxLayout *layout;
};
SaveCancelButtons MakeSaveCancel(QDialog *dialog);
