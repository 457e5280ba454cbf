#pragma once

#include "net/message/data/SecretaryData.h"
#include "standin/Script.h"

struct CommonItem;

/// The secretaries, the candidates, and what they wear. Other scripts change a secretary in place, and push her.
class SecretaryScript final : public Script {
public:
    using Script::Script;

    std::vector<Ref<SecretaryData>> hired() const { return those(true); }
    /// Empty unless she is hired.
    Ref<SecretaryData> hired(Long id) const;

private:
    void build() override;
    void onSecretary(int id, auto answer);
    std::vector<Ref<SecretaryData>> those(bool hired) const;
    void enter();
    void offer();
    Ref<CommonItem> worn(Long wearer, s16 slot) const;
    static void move(CommonItem* item, s16 bagId, s16 cell, Long wearer);
    /// False when the bag has no room for what she wears there.
    bool undress(Long wearer, s16 slot);
    void dress(Request& request);

    std::vector<Ref<SecretaryData>> all_;
};
