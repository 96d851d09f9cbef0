#pragma once

#include "app/money.h"
#include "app/storecheck.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <set>
#include <vector>

class QSqlQuery;

// One finding of a form check: the position it refers to and its text.
struct TBlad {
    int NrPola = 0;
    QString Opis;
};

// One row of the Kwoty query: an itemized amount behind a position.
struct KwotaRow {
    int Porz = 0;
    QString Opis;
    Money Kwota;
    bool KwotaEmpty = true;
};

// The data module: the one connection to the store in the data folder, the
// tables' open state, the lookups every window uses and the error list.
class TDM {
  public:
    // The data module in use on this thread (the program's, a test's, a worker's);
    // nullptr before one exists.
    static TDM *Current();

    explicit TDM(const QString &dataFolder);
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // Connects to Ulvo2007.db in the data folder. A folder without a database
    // is a first run when createIfMissing: a new store is built beside it and
    // put in place whole (Created()). Returns false, with FatalError() naming
    // the folder or file, when the folder is missing or cannot be written, or
    // the file is not this program's store of a version it reads (a file of
    // zero bytes included); nothing is written to the file then.
    bool Connect(bool createIfMissing);

    // Whether another program changed or replaced the store since it was last
    // looked at (the engine's count of other connections' commits, the file's
    // identity, size and time). A changed store is connected and its tables
    // opened again (Reloaded); Lost when it can no longer be opened
    // (FatalError() says why).
    enum class StoreChange { None, Reloaded, Lost };
    StoreChange CheckStore();
    // Counts the reconnections: what was read or prepared under another
    // generation belongs to a store that is gone.
    int Generation() const { return generation_; }
    bool Created() const { return created_; }
    QString FatalError() const { return fatalError_; }
    QString DataFolder() const { return folder_; }
    QString DatabasePath() const;
    QSqlDatabase &Db() { return db_; }

    // Opens the tables in their fixed order, stopping at the first that fails
    // with the warning "Nie udało się otworzyć pliku: " + its file name.
    void OpenDataStore();
    // Component names of the opening order ("Podatnik", "aPodatnik", …, "KwotyTbl", …).
    static const QStringList &OpenOrder();
    static QString FileOf(const QString &component);
    static QString SqlTableOf(const QString &component);
    bool IsOpen(const QString &component) const;
    // Opens one table on demand; true when it is open afterwards.
    bool OpenTable(const QString &component);

    // Runs one statement with bound values; false (and the engine's message in
    // LastError()) when it fails. Outside a transaction every statement is its
    // own durable commit.
    bool Exec(const QString &sql, const QVariantList &values = {});
    bool Exec(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
    QString LastError() const { return lastError_; }
    // First column of the first row, or an invalid QVariant.
    QVariant Scalar(const QString &sql, const QVariantList &values = {});
    bool RowExists(const QString &table, const QString &where, const QVariantList &values);

    // Lookups; each returns its empty answer when nothing is found.
    bool IsFemaleFirstName(const QString &name);
    bool IsMaleFirstName(const QString &name);
    bool TableHasField(const QString &table, const QString &column);
    bool TaxpayerExists(const QString &surname, const QString &firstName);
    QString TaxOfficeName(int urzadId);
    static QString FormSymbol(int formCode);
    int MarginLeft(int formCode, int page);
    int MarginTop(int formCode, int page);
    int FieldShiftX(int formCode, int position);
    int FieldShiftY(int formCode, int position);
    Money SumForeignIncome(int podatId, int role, int count, int position);
    Money SumForeignCosts(int podatId, int role, int count, int position);

    // Queries of the address and name dictionaries.
    QStringList Kraje() { return Column("Kraj"); }
    QStringList Powiaty() { return Column("Powiat"); }
    QStringList Gminy() { return Column("Gmina"); }
    QStringList Miasta() { return Column("Miasto"); }
    QStringList Ulice() { return Column("Ulica"); }
    QStringList Poczty() { return Column("Poczta"); }
    QStringList Meskie() { return FirstNames("M"); }
    QStringList Zenskie() { return FirstNames("K"); }
    QStringList MiastaOPP();
    // Distinct address combinations among registered taxpayers.
    std::vector<QStringList> pPowiat(const QString &powiat);
    std::vector<QStringList> pGmina(const QString &gmina);
    std::vector<QStringList> pMiasto(const QString &miasto);
    std::vector<QStringList> pKodPoczt(const QString &kodPoczt);
    // Itemized amounts behind one position, in entry order.
    std::vector<KwotaRow> Kwoty(int podatId, const QString &rodz, const QString &pit, int pole,
                                int nrZal);

    // The error list of the last check.
    void ClearErrors() { bledy_.clear(); }
    void AddError(const TBlad &blad);
    QString ErrorSummary() const;
    const std::vector<TBlad> &Errors() const { return bledy_; }

  private:
    struct StoreStamp {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, mtimeNs = 0;
        quint32 changeCounter = 0;
        qint64 dataVersion = 0, ownCommits = 0;
    };

    bool Fail(const QString &message);
    bool OpenStore(const storecheck::Recognition &store);
    bool BuildNewStore();
    static bool CreateStore(QSqlDatabase &db, QString *error);
    static int CountCommit(void *module);
    StoreStamp Stamp();
    bool StillTheSame(const StoreStamp &now) const;
    // Brings a store of an older schema version up to date in one transaction.
    bool UpgradeStore(int version);
    bool FirstNameOfSex(const QString &name, const QString &sex);
    int ShiftOrMargin(const QString &sql, const QVariantList &values);
    Money SumForeign(const QString &column, int podatId, int role, int count, int position);
    QStringList Column(const QString &column);
    QStringList FirstNames(const QString &sex);
    std::vector<QStringList> Combinations(const QString &columns, const QString &keyColumn,
                                          const QString &value);

    QString folder_;
    QString connection_;
    QSqlDatabase db_;
    bool created_ = false;
    StoreStamp stamp_;
    int generation_ = 0;
    bool lost_ = false; // the store could not be opened again after a change
    qint64 ownCommits_ = 0;
    bool commitHooked_ = false;
    QString fatalError_;
    QString lastError_;
    std::set<QString> open_;
    std::vector<TBlad> bledy_;
    TDM *previous_ = nullptr;
};

// Money columns: NULL is an empty position.
QVariant MoneyToSql(Money value, bool empty = false);
Money MoneyFromSql(const QVariant &value);
