#pragma once

#include "forms/common/personform.h"
#include "forms/pitb/pitbsums.h"

#include <array>

// The table of positions of PIT/B (2007).
const FormDef &PitBDef();

// PIT/B: the revenue, costs and income or loss of one person's business, run
// alone (parts B.1, B.2) or as a partner (C.1 to C.3, the partnership's amounts
// and the person's share). A person may file several numbered attachments;
// the totals of part D are filled on the last one (number N) only.
class TPitB : public TPersonForm {
  public:
    // The colour of the hint on a person's share that differs from the percentage.
    static constexpr std::uint32_t kShareHintColour = 2462975;

    explicit TPitB(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // Attachment nrZal of the person (role index 0 taxpayer, 1 spouse); false
    // when the taxpayer is missing. On attachment N the person's other
    // attachments are read for part D.
    bool Load(int podatId, int roleIndex, int nrZal);
    // The same without reading the other attachments: part D holds only this
    // attachment's shares. For the sums over a person's attachments.
    bool LoadOwn(int podatId, int roleIndex, int nrZal);
    void Calculate() override;
    void Clear() override;

    // The person's revenue and cost shares of this attachment.
    Money RevenueShare() const { return shares_.revenue; }
    Money CostShare() const { return shares_.costs; }
    // Whether this is the attachment that carries part D (its number is N).
    bool CarriesTotals() const { return Count() > 0 && NrZal() == Count(); }
    // Whether a part (8 B.1, 14 B.2, 20 C.1, 31 C.2, 42 C.3, by its first
    // position) has anything in it.
    bool PartUsed(int first) const;
    // A REGON (9, 15, 23, 34, 45) or a partnership's NIP (22, 33, 44), with its hint.
    void SetRegon(int n, const QString &regon);
    void SetSpolkaNip(int n, const QString &nip);
    int AttachmentCount(int n) const override;
    // "PIT/B [2] - Anna Kowalska"
    QString Caption() const;

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void ReadAmount(int n, Money value, bool isNull) override;
    Money UpperLimit(int n) const override;
    void FieldSet(int n) override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;

  private:
    bool LoadAttachment(int podatId, int roleIndex, int nrZal, bool others);
    void RefreshIdentifierHints();
    void FollowShares(int n, Money old);
    void ShareHint(int share, int percent, int amount);
    void CheckBusiness(int first);
    void CheckPartnership(int first);

    // The values of the positions as SetField last saw them: what a share
    // follows is judged against the old percentage or amount.
    std::array<Money, 57> seen_{};
    PitBShares shares_;
    PitBShares others_; // the person's other attachments (part D)
};
