#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDM;

// One public-benefit organisation of the register.
struct OppRow {
    QString KRS, Nazwa, Wojew, Miasto;
};

// The register of public-benefit organisations as the chooser shows it,
// filtered by town. The chosen town is kept in Settings().OppCityFilter.
class TOppList {
  public:
    static QString AnyTown(); // "Dowolna"

    explicit TOppList(TDM &dm) : dm_(dm) {}

    // "Dowolna", then every distinct town in Polish alphabetical order.
    QStringList Towns() const;
    // "Dowolna" switches the filter off; a town switches it on for that town.
    void ChooseTown(const QString &town);
    bool FilterOn() const { return filterOn_; }
    // The visible organisations by KRS number: with the filter on only those
    // whose town equals the chosen one exactly, letter case included.
    std::vector<OppRow> Rows() const;

  private:
    TDM &dm_;
    bool filterOn_ = false;
};
