#pragma once

#include <QString>

// The file a new store is built in: a hidden file beside the store, locked
// while it is built and put in place whole, so that an interrupted build never
// leaves a half-made store under the store's name.
class TNewStoreFile {
  public:
    explicit TNewStoreFile(const QString &folder);
    ~TNewStoreFile(); // removes the file unless it was put in place
    TNewStoreFile(const TNewStoreFile &) = delete;
    TNewStoreFile &operator=(const TNewStoreFile &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    QString Path() const { return path_; }
    QString ErrorString() const { return error_; }
    // Puts the finished file in place under target, unless target exists by
    // then; the file and the folder are on disk when it returns true.
    bool Publish(const QString &target);

    // Removes the files that builds killed part-way left behind (those no
    // build holds locked).
    static void SweepUnfinished(const QString &folder);

  private:
    void Remove();

    QString folder_;
    QString path_;
    QString error_;
    int fd_ = -1;
};
