#pragma once

#include "tools/archive/toolform.h"

#include <QStringList>

// The backup tool's window: the listed files of the data folder onto disks
// or into a folder.
class TBackupFrm : public TToolForm {
    Q_OBJECT
  public:
    TBackupFrm(const QString &dataFolder, const QStringList &files,
               std::vector<std::unique_ptr<archive::Drive>> drives, QWidget *parent = nullptr);

  protected:
    void Run() override;

  private:
    QStringList files_;
};
