#pragma once

#include <QString>

struct FormRequest;

// The `pdf` command for the transfer form: the default slip of the taxpayer
// (both parts), without the dialog. An exit code of headless::ExitCode.
int PrzelewToPdf(const QString &dataFolder, const FormRequest &r, QString *error);
