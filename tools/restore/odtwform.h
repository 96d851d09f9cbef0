#pragma once

#include "tools/archive/toolform.h"

// The restore tool's window: an archive from disks or a folder back into the
// data folder, after the user agrees to replace the current data.
class TOdtwForm : public TToolForm {
    Q_OBJECT
  public:
    TOdtwForm(const QString &dataFolder, std::vector<std::unique_ptr<archive::Drive>> drives,
              QWidget *parent = nullptr);

  protected:
    void Run() override;
};
